#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace ui::qt {
namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view{value} : std::string_view{};
}

// The platform plugin's name without its options ("xcb:foo=bar" -> "xcb"); for a list
// ("wayland;xcb") the first entry, the one Qt tries first.
std::string_view RequestedPlatform() {
  std::string_view platform = Env("QT_QPA_PLATFORM");
  return platform.substr(0, platform.find_first_of(":;"));
}

bool X11ServerAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool ok = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return ok;
}

DisplayCheck CheckX11() {
  if (Env("DISPLAY").empty()) return {false, "cannot open the display (DISPLAY is not set)"};
  if (!X11ServerAnswers()) return {false, "cannot open the display " + std::string{Env("DISPLAY")}};
  return {true, {}};
}

}  // namespace

DisplayCheck CheckDisplay() {
  const std::string_view platform = RequestedPlatform();
  if (platform == "xcb") return CheckX11();
  if (platform == "wayland" || platform.starts_with("wayland-")) {
    if (Env("WAYLAND_DISPLAY").empty()) return {false, "cannot open the display (WAYLAND_DISPLAY is not set)"};
    return {true, {}};
  }
  if (!platform.empty()) return {true, {}};
  // Qt's own choice: X11, or a Wayland session that Qt may reach through XWayland.
  DisplayCheck x11 = CheckX11();
  if (!x11.available && !Env("WAYLAND_DISPLAY").empty()) return {true, {}};
  return x11;
}

}  // namespace ui::qt
