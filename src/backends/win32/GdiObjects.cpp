#include "GdiObjects.h"

#include "Text.h"
#include "graphics/Color.h"

namespace ui::win32 {

COLORREF ToColorRef(TColor color) { return static_cast<COLORREF>(graphics::ColorToRGB(color)); }

COLORREF FontColor(const TFont& font) {
  if (font.Color == graphics::clDefault) return GetSysColor(COLOR_WINDOWTEXT);
  return ToColorRef(font.Color);
}

FontHandle CreateGdiFont(const TFont& font) {
  // "default" asks for the desktop's message font face; GDI picks a face close to a name it
  // does not have.
  std::wstring face = font.Name == "default" ? L"MS Shell Dlg 2" : Widen(font.Name);
  int height = font.Height;
  if (height == 0) height = -12;
  HFONT handle = CreateFontW(height, 0, 0, 0, (font.Style & fsBold) ? FW_BOLD : FW_NORMAL,
                             (font.Style & fsItalic) ? TRUE : FALSE, (font.Style & fsUnderline) ? TRUE : FALSE,
                             (font.Style & fsStrikeOut) ? TRUE : FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  return FontHandle(handle);
}

BrushHandle CreateSolidBrushFor(TColor color) { return BrushHandle(CreateSolidBrush(ToColorRef(color))); }

}  // namespace ui::win32
