#include "QtColors.h"

#include <QApplication>
#include <QPalette>

#include <array>

namespace ui::qt {
namespace {

struct PaletteSource {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

constexpr auto A = QPalette::Active;
constexpr auto I = QPalette::Inactive;
constexpr auto D = QPalette::Disabled;

// Which palette entry stands for each of the desktop's system colours, by index.
// Qt has no captions, borders or desktop of its own; those take the nearest entry.
constexpr std::array<PaletteSource, 32> kSources{{
    {A, QPalette::Button},           // 0 scroll bar
    {A, QPalette::Dark},             // 1 desktop background
    {A, QPalette::Highlight},        // 2 active caption
    {I, QPalette::Mid},              // 3 inactive caption
    {A, QPalette::Window},           // 4 menu
    {A, QPalette::Base},             // 5 window
    {A, QPalette::Shadow},           // 6 window frame
    {A, QPalette::WindowText},       // 7 menu text
    {A, QPalette::Text},             // 8 window text
    {A, QPalette::HighlightedText},  // 9 caption text
    {A, QPalette::Window},           // 10 active border
    {I, QPalette::Window},           // 11 inactive border
    {A, QPalette::Dark},             // 12 application workspace
    {A, QPalette::Highlight},        // 13 highlight
    {A, QPalette::HighlightedText},  // 14 highlight text
    {A, QPalette::Button},           // 15 button face
    {A, QPalette::Dark},             // 16 button shadow
    {D, QPalette::Text},             // 17 grey text
    {A, QPalette::ButtonText},       // 18 button text
    {I, QPalette::WindowText},       // 19 inactive caption text
    {A, QPalette::Light},            // 20 button highlight
    {A, QPalette::Shadow},           // 21 3D dark shadow
    {A, QPalette::Midlight},         // 22 3D light
    {A, QPalette::ToolTipText},      // 23 tooltip text
    {A, QPalette::ToolTipBase},      // 24 tooltip background
    {A, QPalette::Button},           // 25 unused on the desktop
    {A, QPalette::Link},             // 26 hot-tracked item
    {A, QPalette::Highlight},        // 27 gradient of the active caption
    {I, QPalette::Mid},              // 28 gradient of the inactive caption
    {A, QPalette::Highlight},        // 29 menu highlight
    {A, QPalette::Window},           // 30 menu bar
    {A, QPalette::Button},           // 31 the form's colour: the button face
}};

graphics::TColor ToTColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

graphics::TColor PaletteSystemColor(int index) {
  const PaletteSource source = kSources[static_cast<std::size_t>(index) < kSources.size() ? index : 15];
  return ToTColor(QApplication::palette().color(source.group, source.role));
}

}  // namespace ui::qt
