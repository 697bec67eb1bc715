#include "TrackBarPeer.h"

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
  if (SendMessageW(hwnd_, TBM_GETRANGEMIN, 0, 0) != bar_.Min()) SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, bar_.Min());
  if (SendMessageW(hwnd_, TBM_GETRANGEMAX, 0, 0) != bar_.Max()) SendMessageW(hwnd_, TBM_SETRANGEMAX, TRUE, bar_.Max());
  if (SendMessageW(hwnd_, TBM_GETPOS, 0, 0) != bar_.Position())
    SendMessageW(hwnd_, TBM_SETPOS, TRUE, bar_.Position());
}

void TrackBarPeer::OnScroll(int) { bar_.UserSetPosition(static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0))); }

HBRUSH TrackBarPeer::OnControlColor(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  return form_.BackgroundBrush();
}

LRESULT TrackBarPeer::SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = DefaultMessage(msg, wParam, lParam);
  if (auto release = ButtonRelease(msg, wParam)) {
    bar_.UserMouseUp(*release, ShiftState(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  }
  return result;
}

}  // namespace ui::win32
