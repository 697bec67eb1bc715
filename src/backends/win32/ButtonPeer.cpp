#include "ButtonPeer.h"

namespace ui::win32 {

void ButtonPeer::Create(int id) { CreateChild(WC_BUTTONW, BS_PUSHBUTTON, 0, id); }

void ButtonPeer::OnCommand(int notifyCode) {
  if (notifyCode == BN_CLICKED) button_.UserClick();
}

}  // namespace ui::win32
