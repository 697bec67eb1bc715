#pragma once
// The one rule for the screen's density: whatever way the desktop states it (the X resource
// Xft.dpi, QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), the factor is rounded to a whole number
// k and the window is the 96-DPI window k times: every control at k times its place and
// size, text and style parts drawn at k times their 96-DPI size, each picture pixel a k x k
// block. A factor halfway rounds down (1.5 -> 1): a desktop at 150 % is most often a screen
// 1080 pixels high, where the window at 2 (1848 x 1068) would not fit. Knows no toolkit.
#include <optional>
#include <string>

namespace ui::qt {

struct DensitySettings {
  std::optional<std::string> scaleFactor;         // QT_SCALE_FACTOR
  std::optional<std::string> screenScaleFactors;  // QT_SCREEN_SCALE_FACTORS: "2", "1.5;1", "DP-1=2;HDMI-1=1"
  std::optional<int> xftDpi;                      // the X server's Xft.dpi, on X11 only
};

// The factor the settings ask for: QT_SCALE_FACTOR times the screen's (the first screen of
// QT_SCREEN_SCALE_FACTORS, else Xft.dpi / 96); 1 for what cannot be read.
double DensityFactor(const DensitySettings& settings);

// k: the factor rounded, halfway down, and at least 1.
int WholeScale(double factor);

}  // namespace ui::qt
