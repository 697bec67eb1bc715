#include "graphics/Color.h"

#include <array>
#include <utility>

#include "text/AsciiCase.h"

namespace graphics {
namespace {

// The order is what callers of StandardColors see, and it is not index order: clMenuBar (30)
// precedes clMenuHighlight (29). The declared size must match the rows, since a missing row would
// leave an entry with an empty name that matches an empty identifier.
constexpr std::array<NamedColor, 51> kStandardColors{{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clMenuBar", clMenuBar},
    {"clMenuHighlight", clMenuHighlight},
    {"clMenuText", clMenuText},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkspace", clAppWorkspace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clHotLight", clHotLight},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clForm", clForm},
}};

// Packs red into the low byte, as TColor wants: Rgb(10, 36, 106) gives 0x6A240A. Each argument
// must be 0 to 255, or it spills into its neighbour.
constexpr TColor Rgb(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

// The "Windows Classic" scheme of Windows 2000 and later (wine's defaults), by COLOR_* index.
constexpr std::array<TColor, 31> kClassicScheme{{
    Rgb(212, 208, 200),  // 0 COLOR_SCROLLBAR
    Rgb(58, 110, 165),   // 1 COLOR_BACKGROUND
    Rgb(10, 36, 106),    // 2 COLOR_ACTIVECAPTION
    Rgb(128, 128, 128),  // 3 COLOR_INACTIVECAPTION
    Rgb(212, 208, 200),  // 4 COLOR_MENU
    Rgb(255, 255, 255),  // 5 COLOR_WINDOW
    Rgb(0, 0, 0),        // 6 COLOR_WINDOWFRAME
    Rgb(0, 0, 0),        // 7 COLOR_MENUTEXT
    Rgb(0, 0, 0),        // 8 COLOR_WINDOWTEXT
    Rgb(255, 255, 255),  // 9 COLOR_CAPTIONTEXT
    Rgb(212, 208, 200),  // 10 COLOR_ACTIVEBORDER
    Rgb(212, 208, 200),  // 11 COLOR_INACTIVEBORDER
    Rgb(128, 128, 128),  // 12 COLOR_APPWORKSPACE
    Rgb(10, 36, 106),    // 13 COLOR_HIGHLIGHT
    Rgb(255, 255, 255),  // 14 COLOR_HIGHLIGHTTEXT
    Rgb(212, 208, 200),  // 15 COLOR_BTNFACE
    Rgb(128, 128, 128),  // 16 COLOR_BTNSHADOW
    Rgb(128, 128, 128),  // 17 COLOR_GRAYTEXT
    Rgb(0, 0, 0),        // 18 COLOR_BTNTEXT
    Rgb(212, 208, 200),  // 19 COLOR_INACTIVECAPTIONTEXT
    Rgb(255, 255, 255),  // 20 COLOR_BTNHIGHLIGHT
    Rgb(64, 64, 64),     // 21 COLOR_3DDKSHADOW
    Rgb(212, 208, 200),  // 22 COLOR_3DLIGHT
    Rgb(0, 0, 0),        // 23 COLOR_INFOTEXT
    Rgb(255, 255, 225),  // 24 COLOR_INFOBK
    Rgb(181, 181, 181),  // 25 (alternate button face)
    Rgb(0, 0, 128),      // 26 COLOR_HOTLIGHT
    Rgb(166, 202, 240),  // 27 COLOR_GRADIENTACTIVECAPTION
    Rgb(192, 192, 192),  // 28 COLOR_GRADIENTINACTIVECAPTION
    Rgb(10, 36, 106),    // 29 COLOR_MENUHILIGHT
    Rgb(212, 208, 200),  // 30 COLOR_MENUBAR
}};

constexpr int kFormIndex = 31;     // the class library's clForm
constexpr int kBtnFaceIndex = 15;  // what clForm stands for

// A function-local static is built on first use, so a provider can be installed even during the
// static initialization of another source file.
SystemColorProvider& Provider() {
  static SystemColorProvider provider;
  return provider;
}

}  // namespace

std::span<const NamedColor> StandardColors() { return kStandardColors; }

// Colour names are identifiers, and identifiers compare without regard to case.
std::optional<TColor> IdentToColor(std::string_view ident) {
  for (const NamedColor& c : kStandardColors) {
    if (text::EqualIgnoringAsciiCase(c.name, ident)) return c.value;
  }
  if (text::EqualIgnoringAsciiCase(ident, "clNone")) return clNone;
  if (text::EqualIgnoringAsciiCase(ident, "clDefault")) return clDefault;
  return std::nullopt;
}

void SetSystemColorProvider(SystemColorProvider provider) { Provider() = std::move(provider); }

// An index that the scheme does not know reads as black, as GetSysColor answers 0 for it.
TColor ClassicSystemColor(int index) {
  // Index 31 has no row in the scheme, so it must be redirected before the range check, which
  // would otherwise answer black.
  if (index == kFormIndex) index = kBtnFaceIndex;
  if (index < 0 || index >= static_cast<int>(kClassicScheme.size())) return clBlack;
  return kClassicScheme[static_cast<std::size_t>(index)];
}

TColor ColorToRGB(TColor c) {
  // Fixed values lose their top byte here, so clDefault, 0x20000000, comes out as black.
  if (!IsSystemColor(c)) return c & 0x00FFFFFF;
  int index = static_cast<int>(static_cast<std::uint32_t>(c) & 0xFF);  // as the class library masks it
  // Done before the provider is asked, so a provider never receives 31 from here.
  if (index == kFormIndex) index = kBtnFaceIndex;
  const SystemColorProvider& provider = Provider();
  const TColor value = provider ? provider(index) : ClassicSystemColor(index);
  // A provider's answer is masked too, so one that is itself a system colour is not resolved
  // again.
  return value & 0x00FFFFFF;
}

Pixel ColorToPixel(TColor c) {
  const auto bgr = static_cast<std::uint32_t>(ColorToRGB(c));
  // Swaps red and blue and leaves green in place: clSkyBlue, 0xF0CAA6, becomes the pixel 0xA6CAF0.
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace graphics
