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

// The value of a command-line option, one dash or two, else the environment variable's.
std::string_view Choice(const std::vector<std::string>& arguments, std::string_view option, const char* variable) {
  for (auto argument = arguments.begin(); argument != arguments.end() && argument + 1 != arguments.end(); ++argument) {
    std::string_view name = *argument;
    if (name.starts_with("--")) name.remove_prefix(1);
    if (name == option) return *(argument + 1);
  }
  return Env(variable);
}

bool X11ServerAnswers(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool ok = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return ok;
}

DisplayCheck CheckX11(const std::vector<std::string>& arguments) {
  const std::string display = RequestedX11Display(arguments);
  if (display.empty()) return {false, "cannot open the display (DISPLAY is not set)"};
  if (!X11ServerAnswers(display)) return {false, "cannot open the display " + display};
  return {true, {}};
}

}  // namespace

// The platform plugin's name without its options ("xcb:foo=bar" -> "xcb"); for a list
// ("wayland;xcb") the first entry, the one Qt tries first.
std::string RequestedPlatform(const std::vector<std::string>& arguments) {
  const std::string_view platform = Choice(arguments, "-platform", "QT_QPA_PLATFORM");
  return std::string{platform.substr(0, platform.find_first_of(":;"))};
}

std::string RequestedX11Display(const std::vector<std::string>& arguments) {
  return std::string{Choice(arguments, "-display", "DISPLAY")};
}

DisplayCheck CheckDisplay(const std::vector<std::string>& arguments) {
  const std::string platform = RequestedPlatform(arguments);
  if (platform == "xcb") return CheckX11(arguments);
  if (platform == "wayland" || platform.starts_with("wayland-")) {
    if (Env("WAYLAND_DISPLAY").empty()) return {false, "cannot open the display (WAYLAND_DISPLAY is not set)"};
    return {true, {}};
  }
  if (!platform.empty()) return {true, {}};
  // Qt's own choice: X11, or a Wayland session that Qt may reach through XWayland.
  DisplayCheck x11 = CheckX11(arguments);
  if (!x11.available && !Env("WAYLAND_DISPLAY").empty()) return {true, {}};
  return x11;
}

}  // namespace ui::qt
