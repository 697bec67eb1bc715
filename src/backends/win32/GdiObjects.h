#pragma once
// Owning handles for the GDI objects the back end keeps (fonts, brushes), and the
// conversions between the model's colours and rectangles and GDI's.
#include <memory>
#include <type_traits>

#include "Win32.h"
#include "ui/Font.h"
#include "ui/Types.h"

namespace ui::win32 {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using BrushHandle = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;

// A TColor, system colours resolved through the desktop, as a COLORREF (both are $00BBGGRR).
COLORREF ToColorRef(TColor color);
// The text colour of a font: its own, or the desktop's window text for clDefault.
COLORREF FontColor(const TFont& font);

FontHandle CreateGdiFont(const TFont& font);
BrushHandle CreateSolidBrushFor(TColor color);

inline RECT ToRECT(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
inline TRect ToTRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace ui::win32
