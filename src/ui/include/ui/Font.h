#pragma once
// A control's font as the description sets it.
#include <cstdint>
#include <string>

#include "ui/Types.h"

namespace ui {

using TFontStyles = std::uint32_t;
constexpr TFontStyles fsBold = 1u << 0;
constexpr TFontStyles fsItalic = 1u << 1;
constexpr TFontStyles fsUnderline = 1u << 2;
constexpr TFontStyles fsStrikeOut = 1u << 3;

struct TFont {
  std::string Name = "default";  // "default": the desktop's usual face
  // Negative: the character height in pixels, without internal leading; 0: the default size.
  int Height = 0;
  TFontStyles Style = 0;
  TColor Color = graphics::clDefault;  // clDefault: the desktop's window text colour

  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace ui
