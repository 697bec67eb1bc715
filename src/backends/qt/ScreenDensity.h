#pragma once
// Hands Qt the density rule's whole factor k (DensityRule.h) before its application object
// exists: at k = 1 Qt scales nothing, as on a 96-DPI screen; above, Qt draws everything at k
// device pixels per pixel of the 96-DPI layout. In both cases Qt lays out and measures its
// style and fonts at 96 DPI, whatever the desktop's Xft.dpi says.
#include <optional>
#include <string>
#include <vector>

namespace ui::qt {

// Reads the desktop's settings (the environment, and xftDpi, the X server's Xft.dpi as the
// display check read it, when the program will run on X11), sets Qt's environment for k and
// returns k.
int ApplyScreenDensity(const std::vector<std::string>& arguments, std::optional<int> xftDpi);

}  // namespace ui::qt
