/*
 * Creates the native push button and splits its subclassed messages between the control and the
 * model.
 */
#include "ButtonPeer.h"

#include "ButtonInput.h"

namespace ui::win32 {

void ButtonPeer::Create(int id) {
  CreateChild(WC_BUTTONW, BS_PUSHBUTTON, 0, id);
  Subclass();
}

LRESULT ButtonPeer::SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETDLGCODE) return ButtonDialogCode(DefaultMessage(msg, wParam, lParam), lParam, false);
  // The native button acts before the model hears of the input; withheld messages return 0.
  const LRESULT result = NativeButtonMaySee(msg, wParam) ? DefaultMessage(msg, wParam, lParam) : 0;
  DeliverButtonInput(button_, hwnd_, msg, wParam, lParam);
  return result;
}

}  // namespace ui::win32
