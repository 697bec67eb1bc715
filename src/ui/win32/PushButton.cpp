/*
 * Wraps the system button control and passes its BN_CLICKED notification to UserClick.
 */
#include "PushButton.h"

namespace ui::win32 {

void PushButton::Create(int id) { CreateChild(WC_BUTTONW, BS_PUSHBUTTON, 0, id); }

void PushButton::OnCommand(int notifyCode) {
  if (notifyCode == BN_CLICKED) button_.UserClick();
}

}  // namespace ui::win32
