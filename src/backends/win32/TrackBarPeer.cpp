/*
 * Puts the model between the user and the native trackbar. Input is translated into a track part
 * or a value and given to the model, and the native control does not see it; the thumb moves when
 * ShowState copies the model's position back.
 */
#include "TrackBarPeer.h"

#include <cmath>

#include "MouseInput.h"

namespace ui::win32 {

void TrackBarPeer::Create(int id) {
  CreateChild(TRACKBAR_CLASSW, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM, 0, id);
  SendMessageW(hwnd_, TBM_SETLINESIZE, 0, TTrackBar::LineSize());
  SendMessageW(hwnd_, TBM_SETPAGESIZE, 0, TTrackBar::PageSize());
  ShowState();
  SendMessageW(hwnd_, TBM_SETTICFREQ, 1, 0);
  Subclass();
}

void TrackBarPeer::ShowState() {
  // The range goes before the position because the trackbar keeps its position within its range.
  // Values that already match are not sent again.
  if (SendMessageW(hwnd_, TBM_GETRANGEMIN, 0, 0) != bar_.Min()) SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, bar_.Min());
  if (SendMessageW(hwnd_, TBM_GETRANGEMAX, 0, 0) != bar_.Max()) SendMessageW(hwnd_, TBM_SETRANGEMAX, TRUE, bar_.Max());
  if (SendMessageW(hwnd_, TBM_GETPOS, 0, 0) != bar_.Position())
    SendMessageW(hwnd_, TBM_SETPOS, TRUE, bar_.Position());
}

HBRUSH TrackBarPeer::OnControlColor(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  return form_.BackgroundBrush();
}

TrackPart TrackBarPeer::PartAt(LPARAM point) const {
  const POINT p{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  RECT thumb{}, client{};
  SendMessageW(hwnd_, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  GetClientRect(hwnd_, &client);
  if (PtInRect(&thumb, p)) return TrackPart::Thumb;
  if (!PtInRect(&client, p)) return TrackPart::Elsewhere;
  // The thumb's centre divides the channel: with a thumb from 40 to 50, x = 44 counts as before
  // and x = 45 as after.
  return p.x < (thumb.left + thumb.right) / 2 ? TrackPart::ChannelBefore : TrackPart::ChannelAfter;
}

// The value whose thumb would stand centred on the pointer, as the trackbar itself reckons it.
int TrackBarPeer::ValueAt(LPARAM point) const {
  RECT thumb{}, channel{};
  SendMessageW(hwnd_, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  SendMessageW(hwnd_, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  const double halfThumb = (thumb.right - thumb.left) / 2;
  // The thumb's centre can travel only this far. A channel from 8 to 119 with a thumb 11 wide
  // gives 111 - 10 - 1 = 100; with values 1 to 11, x = 47 gives 1 + 10 * 34 / 100 = 4.4, hence 4.
  const double width = channel.right - channel.left - 2 * halfThumb - 1;
  // Without any travel the division below would have no meaning, so the position stays.
  if (width <= 0) return bar_.Position();
  const double range = bar_.Max() - bar_.Min();
  const double value = bar_.Min() + range * (GET_X_LPARAM(point) - channel.left - halfThumb) / width;
  return static_cast<int>(std::floor(value + 0.5));
}

bool TrackBarPeer::DeliverInput(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (auto button = ButtonPress(msg, wParam)) {
    if (*button == mbLeft) {
      // The native trackbar never gets the press, so focus and capture have to be taken here.
      SetFocus(hwnd_);
      SetCapture(hwnd_);
    }
    bar_.UserMouseDown(*button, PartAt(lParam));
  } else if (auto released = ButtonRelease(msg, wParam)) {
    if (*released == mbLeft && GetCapture() == hwnd_) ReleaseCapture();
    bar_.UserMouseUp(*released, ShiftState(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  } else if (msg == WM_MOUSEMOVE) {
    if (bar_.ThumbHeld()) bar_.UserMouseMove(ValueAt(lParam));
  } else if (msg == WM_KEYDOWN) {
    bar_.UserKeyDown(static_cast<Key>(wParam));
  } else if (msg != WM_KEYUP && msg != WM_MOUSEWHEEL) {
    return false;
  }
  return true;
}

LRESULT TrackBarPeer::SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (DeliverInput(msg, wParam, lParam)) return 0;
  return DefaultMessage(msg, wParam, lParam);
}

}  // namespace ui::win32
