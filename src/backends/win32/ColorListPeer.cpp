#include "ColorListPeer.h"

#include "ColorListRow.h"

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

void ColorListPeer::SelectSelectedRow() {
  if (SendMessageW(hwnd_, LB_GETCURSEL, 0, 0) != list_.ItemIndex())
    SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
}

void ColorListPeer::ShowState() {
  if (SendMessageW(hwnd_, LB_GETCOUNT, 0, 0) != list_.ItemCount())
    FillEntries();
  else
    SelectSelectedRow();
}

void ColorListPeer::OnCommand(int notifyCode) {
  if (notifyCode != LBN_SELCHANGE) return;
  selectionChangedByPress_ = true;
  int row = static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0));
  if (row >= 0) list_.UserSelect(row);
}

int ColorListPeer::RowAt(LPARAM point) const {
  LRESULT hit = SendMessageW(hwnd_, LB_ITEMFROMPOINT, 0, point);
  if (HIWORD(hit) != 0) return -1;  // outside the rows
  return LOWORD(hit);
}

LRESULT ColorListPeer::SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_LBUTTONDOWN) selectionChangedByPress_ = false;
  LRESULT result = DefaultMessage(msg, wParam, lParam);
  if (msg == WM_LBUTTONUP && !selectionChangedByPress_) {
    // The list box reports no change for a click on the row that is selected already.
    int row = RowAt(lParam);
    if (row >= 0 && row == SendMessageW(hwnd_, LB_GETCURSEL, 0, 0)) list_.UserSelect(row);
  }
  return result;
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
