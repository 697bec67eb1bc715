#include "ColorListPeer.h"

#include "ColorListRow.h"
#include "MouseInput.h"

namespace ui::win32 {

void ColorListPeer::Create(int id) {
  background_ = CreateSolidBrushFor(list_.EffectiveColor());
  CreateChild(WC_LISTBOXW, LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE, id);
  FillEntries();
  Subclass();
}

void ColorListPeer::FillEntries() {
  SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
  // Without LBS_HASSTRINGS a row stores only a number; rows are drawn from the model.
  for (int i = 0; i < list_.ItemCount(); ++i) SendMessageW(hwnd_, LB_ADDSTRING, 0, i);
  SelectSelectedRow();
  SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(hwnd_, nullptr, TRUE);
}

// LB_SETCURSEL scrolls the row into view; the top row is put back where the model says the
// selection must not scroll.
void ColorListPeer::SelectSelectedRow() {
  if (SendMessageW(hwnd_, LB_GETCURSEL, 0, 0) == list_.ItemIndex()) return;
  const LRESULT top = SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0);
  SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
  if (!list_.ScrollsToSelection()) SendMessageW(hwnd_, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
}

void ColorListPeer::ShowState() {
  if (SendMessageW(hwnd_, LB_GETCOUNT, 0, 0) != list_.ItemCount())
    FillEntries();
  else
    SelectSelectedRow();
}

int ColorListPeer::RowAt(LPARAM point) const {
  RECT client{};
  GetClientRect(hwnd_, &client);
  if (!PtInRect(&client, POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)})) return -1;
  LRESULT hit = SendMessageW(hwnd_, LB_ITEMFROMPOINT, 0, point);
  if (HIWORD(hit) != 0) return -1;  // below the last row
  return LOWORD(hit);
}

ListView ColorListPeer::View() const {
  RECT client{};
  GetClientRect(hwnd_, &client);
  const auto rowHeight = static_cast<int>(SendMessageW(hwnd_, LB_GETITEMHEIGHT, 0, 0));
  const auto top = static_cast<int>(SendMessageW(hwnd_, LB_GETTOPINDEX, 0, 0));
  return {top, rowHeight > 0 ? (client.bottom - client.top) / rowHeight : 1};
}

// The left button takes the focus and holds the mouse until its release, as the list box
// itself does; the wheel and the scroll bar still scroll the list box's own way.
bool ColorListPeer::DeliverInput(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (auto button = ButtonPress(msg, wParam)) {
    if (*button == mbLeft) {
      SetFocus(hwnd_);
      SetCapture(hwnd_);
    }
    list_.UserMouseDown(*button, RowAt(lParam));
  } else if (auto released = ButtonRelease(msg, wParam)) {
    if (*released == mbLeft && GetCapture() == hwnd_) ReleaseCapture();
    list_.UserMouseUp(*released, RowAt(lParam));
  } else if (msg == WM_MOUSEMOVE) {
    if (GetCapture() == hwnd_) list_.UserMouseMove(RowAt(lParam));
  } else if (msg == WM_KEYDOWN) {
    list_.UserKeyDown(static_cast<Key>(wParam), View());
  } else if (msg != WM_CHAR && msg != WM_KEYUP) {
    return false;
  }
  return true;
}

LRESULT ColorListPeer::SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (DeliverInput(msg, wParam, lParam)) return 0;
  return DefaultMessage(msg, wParam, lParam);
}

void ColorListPeer::OnMeasureItem(MEASUREITEMSTRUCT& item) {
  item.itemHeight = static_cast<UINT>(ColorListRowHeight(list_.ItemHeight(), form_.FontFor(list_.EffectiveFont())));
}

void ColorListPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (!control_) return;
  DrawColorListRow(item, list_, form_.FontFor(list_.EffectiveFont()), background_.get());
}

HBRUSH ColorListPeer::OnControlColor(HDC) { return background_.get(); }

void ColorListPeer::Changed(Change what) {
  if (what == Change::Color && control_) background_ = CreateSolidBrushFor(list_.EffectiveColor());
  NativeControl::Changed(what);
}

}  // namespace ui::win32
