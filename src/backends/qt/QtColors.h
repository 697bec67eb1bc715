#pragma once
// TColor ($00BBGGRR, or a system colour) to QColor, resolved through the installed provider.
#include <QColor>

#include "graphics/Color.h"

namespace ui::qt {

inline QColor ToQColor(graphics::TColor color) { return QColor::fromRgb(graphics::ColorToPixel(color)); }

// The desktop's colour for a system-colour index, $00BBGGRR, taken from the application's palette.
graphics::TColor PaletteSystemColor(int index);

}  // namespace ui::qt
