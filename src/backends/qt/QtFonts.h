#pragma once
// A control's font (ui::TFont) as a QFont in device pixels.
#include <QFont>

#include "ui/Font.h"

namespace ui::qt {

// Where the named face is not installed, fontconfig's substitute for it answers first,
// then this face, so the text keeps its size and style.
inline constexpr const char* kFallbackFace = "DejaVu Sans";

QFont ToQFont(const TFont& font);

}  // namespace ui::qt
