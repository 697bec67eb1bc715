/*
 * Sorts mouse messages into presses and releases and collects the keys held with them. A message
 * that is neither gives nullopt from both functions, so a caller can try one after the other.
 */
#include "MouseInput.h"

namespace ui::win32 {

namespace {

// Both extra buttons share the same messages, and the high word of wParam tells them apart.
TMouseButton ExtraButton(WPARAM wParam) { return GET_XBUTTON_WPARAM(wParam) == XBUTTON2 ? mbExtra2 : mbExtra1; }

}  // namespace

std::optional<TMouseButton> ButtonPress(UINT msg, WPARAM wParam) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    // Windows sends the double-click message in place of the second press, so it must count as a
    // press or the second release would have none before it.
    case WM_LBUTTONDBLCLK:
      return mbLeft;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return mbMiddle;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
      return ExtraButton(wParam);
    default:
      return std::nullopt;
  }
}

std::optional<TMouseButton> ButtonRelease(UINT msg, WPARAM wParam) {
  switch (msg) {
    case WM_LBUTTONUP:
      return mbLeft;
    case WM_RBUTTONUP:
      return mbRight;
    case WM_MBUTTONUP:
      return mbMiddle;
    case WM_XBUTTONUP:
      return ExtraButton(wParam);
    default:
      return std::nullopt;
  }
}

bool IsDoubleClick(UINT msg) {
  return msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK || msg == WM_XBUTTONDBLCLK;
}

TShiftState ShiftState(WPARAM wParam) {
  // Only the low word holds the flags. A value of 5 is MK_LBUTTON (1) and MK_SHIFT (4), giving
  // ssLeft and ssShift.
  WORD keys = GET_KEYSTATE_WPARAM(wParam);
  TShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  // Mouse messages carry no flag for Alt. GetKeyState is negative while the key is down, as of the
  // message being handled.
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

}  // namespace ui::win32
