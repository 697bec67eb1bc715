#pragma once
// Colours as the drawing program stores them: a 32-bit TColor, $00BBGGRR,
// or, with the top bit set, a system colour of the desktop by index.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace graphics {

using TColor = std::int32_t;
using Pixel = std::uint32_t;  // 0x00RRGGBB, the layout of QImage::Format_RGB32 and a 32-bit DIB

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index)); }
constexpr bool IsSystemColor(TColor c) { return c < 0; }

// The twenty fixed colours of the colour lists.
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// System colours: 0x80000000 plus the desktop's colour index.
constexpr TColor clScrollBar = SystemColor(0), clBackground = SystemColor(1),
                 clActiveCaption = SystemColor(2), clInactiveCaption = SystemColor(3),
                 clMenu = SystemColor(4), clWindow = SystemColor(5), clWindowFrame = SystemColor(6),
                 clMenuText = SystemColor(7), clWindowText = SystemColor(8),
                 clCaptionText = SystemColor(9), clActiveBorder = SystemColor(10),
                 clInactiveBorder = SystemColor(11), clAppWorkspace = SystemColor(12),
                 clHighlight = SystemColor(13), clHighlightText = SystemColor(14),
                 clBtnFace = SystemColor(15), clBtnShadow = SystemColor(16),
                 clGrayText = SystemColor(17), clBtnText = SystemColor(18),
                 clInactiveCaptionText = SystemColor(19), clBtnHighlight = SystemColor(20),
                 cl3DDkShadow = SystemColor(21), cl3DLight = SystemColor(22),
                 clInfoText = SystemColor(23), clInfoBk = SystemColor(24),
                 clHotLight = SystemColor(26), clGradientActiveCaption = SystemColor(27),
                 clGradientInactiveCaption = SystemColor(28), clMenuHighlight = SystemColor(29),
                 clMenuBar = SystemColor(30), clForm = SystemColor(31);

struct NamedColor {
  std::string_view name;  // "clBlack", as the user sees it
  TColor value;
};

// The 51 entries of a colour list, in list order: 20 fixed colours, then 31 system colours.
std::span<const NamedColor> StandardColors();

// "clBlack" -> clBlack; also knows clNone and clDefault. Used by the window description reader.
std::optional<TColor> IdentToColor(std::string_view ident);

// Where system colours get their current value: index -> $00BBGGRR.
// A back end installs the desktop's; with none installed a fixed classic scheme answers.
using SystemColorProvider = std::function<TColor(int index)>;
void SetSystemColorProvider(SystemColorProvider provider);  // empty: back to the classic scheme
TColor ClassicSystemColor(int index);

// The value a colour takes when a pen or brush is made for drawing: system colours resolved
// (index 31 as 15), any other value read from its low 24 bits, so clNone draws white.
TColor ColorToRGB(TColor c);
Pixel ColorToPixel(TColor c);

}  // namespace graphics
