/*
 * Sorts a native button's messages: what the dialog manager is told, what the button itself may
 * handle, and what the model receives as presses, releases, keys and focus loss.
 */
#include "ButtonInput.h"

#include "MouseInput.h"

namespace ui::win32 {

LRESULT ButtonDialogCode(LRESULT ownCode, LPARAM message, bool wantArrows) {
  LRESULT code = ownCode & ~static_cast<LRESULT>(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
  if (wantArrows) code |= DLGC_WANTARROWS;
  const auto* msg = reinterpret_cast<const MSG*>(message);
  // The message pointer is null when the dialog manager asks in general rather than about one
  // particular message.
  if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
  return code;
}

bool NativeButtonMaySee(UINT msg, WPARAM wParam) {
  switch (msg) {
    // wParam is a virtual key in the key messages and a character in WM_CHAR; the space is 0x20 in
    // both.
    case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR: return wParam == VK_SPACE || wParam == L' ';
    case BM_SETSTYLE: return (wParam & BS_TYPEMASK) != BS_DEFPUSHBUTTON;
    default: return true;
  }
}

void DeliverButtonInput(ButtonControl& button, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (auto pressed = ButtonPress(msg, wParam)) {
    button.UserMouseDown(*pressed);
  } else if (auto released = ButtonRelease(msg, wParam)) {
    RECT client{};
    GetClientRect(hwnd, &client);
    button.UserMouseUp(*released, PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE);
  } else if (msg == WM_KEYDOWN) {
    // Bit 30 is set when the key was already down, so holding a key reaches the model as one
    // press.
    const bool repeated = (lParam & (1L << 30)) != 0;
    if (!repeated) button.UserKeyDown(static_cast<Key>(wParam));
  } else if (msg == WM_KEYUP) {
    button.UserKeyUp(static_cast<Key>(wParam));
  } else if (msg == WM_KILLFOCUS) {
    button.UserFocusLost();
  }
}

}  // namespace ui::win32
