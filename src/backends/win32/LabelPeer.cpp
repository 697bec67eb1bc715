/*
 * Measures a label's caption and draws it at the place measured. Area measures afresh on each
 * call, so no stored size can go stale when the caption or the font changes.
 */
#include "LabelPeer.h"

#include "GdiObjects.h"
#include "Text.h"

namespace ui::win32 {

TRect LabelPeer::Area() const {
  if (!control_) return {};
  std::wstring caption = Widen(label_.Caption());
  // Area is also called outside painting, so it measures on the screen's device context. The font
  // has to be selected before both measurements.
  HDC dc = GetDC(nullptr);
  HGDIOBJ oldFont = SelectObject(dc, form_.FontFor(label_.EffectiveFont()));
  SIZE size{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, oldFont);
  ReleaseDC(nullptr, dc);
  // Italic glyphs lean past the advance width; the overhang keeps their tips inside.
  int overhang = metrics.tmOverhang > 0 ? metrics.tmOverhang : metrics.tmAveCharWidth / 2;
  // With the label at 10, text 80 wide, no tmOverhang and an average width of 6, the right edge is
  // 10 + 80 + 3 = 93.
  return {label_.Left(), label_.Top(), label_.Left() + size.cx + overhang, label_.Top() + size.cy};
}

void LabelPeer::Paint(HDC dc, const RECT&) {
  RECT area = ToRECT(Area());
  TColor color = label_.EffectiveColor();
  if (color != graphics::clNone) {
    BrushHandle brush = CreateSolidBrushFor(color);
    // FillRect takes the brush without selecting it, so it can be deleted at the end of the block.
    FillRect(dc, &area, brush.get());
  }
  HGDIOBJ oldFont = SelectObject(dc, form_.FontFor(label_.EffectiveFont()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, FontColor(label_.EffectiveFont()));
  std::wstring caption = Widen(label_.Caption());
  TextOutW(dc, area.left, area.top, caption.c_str(), static_cast<int>(caption.size()));
  SelectObject(dc, oldFont);
}

}  // namespace ui::win32
