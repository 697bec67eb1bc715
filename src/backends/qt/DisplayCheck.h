#pragma once
// Whether Qt will find a display to open. Qt's xcb platform aborts the process when it
// cannot connect, so the program asks first and ends with a message of its own instead.
#include <optional>
#include <string>
#include <vector>

namespace ui::qt {

struct DisplayCheck {
  bool available = false;
  std::string problem;  // why not, for the one line the program prints
  // Xft.dpi among the X server's resources, read on the connection that tried the X display
  // (one connection fewer at start); nothing when it is not set or X was not tried.
  std::optional<int> xftDpi;
};

// Looks at the platform and display the command line names ("-platform NAME",
// "-display NAME"), else at QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY; for the X11
// platform it tries a connection and reads Xft.dpi on it. Platforms that need no display
// (offscreen, minimal, vnc...) are always available.
DisplayCheck CheckDisplay(const std::vector<std::string>& arguments);

// The platform plugin the command line or QT_QPA_PLATFORM asks for ("xcb", "wayland",
// "offscreen"...; empty: Qt's own choice), and the X display ("-display" or DISPLAY).
std::string RequestedPlatform(const std::vector<std::string>& arguments);
std::string RequestedX11Display(const std::vector<std::string>& arguments);

// Whether Qt will open the X display: asked for, or its own choice where no Wayland
// compositor is named.
bool WillOpenX11(const std::vector<std::string>& arguments);

}  // namespace ui::qt
