/*
 * Paints the rows of an owner-drawn colour list and works out how tall they are. DrawColorListRow
 * works from back to front: the fill first, then the swatch and the caption, and last the focus
 * rectangle on top. Both drawing helpers put back the font, pen and brush they found in the device
 * context.
 */
#include "ColorListRow.h"

#include "GdiObjects.h"
#include "Text.h"

namespace ui::win32 {

namespace {

void DrawSwatch(HDC dc, const TRect& swatch, TColor color) {
  BrushHandle fill = CreateSolidBrushFor(color);
  // The old brush must be back in the device context before fill goes out of scope, since GDI does
  // not delete a brush that is still selected.
  HGDIOBJ oldBrush = SelectObject(dc, fill.get());
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, swatch.Left, swatch.Top, swatch.Right, swatch.Bottom);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}

void DrawCaption(HDC dc, const TRect& area, const std::string& caption, bool selected, HFONT font) {
  RECT text = ToRECT(area);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  std::wstring wide = Widen(caption);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

}  // namespace

void DrawColorListRow(const DRAWITEMSTRUCT& item, const TColorListBox& list, HFONT font, HBRUSH background) {
  HDC dc = item.hDC;
  const RECT& row = item.rcItem;
  // Windows sends item -1 when an empty list box has the focus; the cast turns it into -1, so only
  // the focus rectangle is drawn.
  int index = static_cast<int>(item.itemID);
  if (index >= 0 && index < list.ItemCount()) {
    bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &row, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : background);
    const ColorRowLayout layout = list.RowLayout();
    DrawSwatch(dc, layout.Swatch(ToTRect(row)), list.ItemColor(index));
    DrawCaption(dc, layout.Caption(ToTRect(row)), list.ItemCaption(index), selected, font);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &row);
}

int ColorListRowHeight(int itemHeight, HFONT font) {
  if (itemHeight > 0) return itemHeight;
  HDC dc = GetDC(nullptr);
  HGDIOBJ oldFont = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, oldFont);
  ReleaseDC(nullptr, dc);
  // A font with a tmHeight of 16 gives rows of 18 pixels.
  return metrics.tmHeight + 2;
}

}  // namespace ui::win32
