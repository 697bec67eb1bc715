#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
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

// Xft.dpi in the root window's RESOURCE_MANAGER, as xrdb sets it.
std::optional<int> XftDpi(xcb_connection_t* connection) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return std::nullopt;
  const auto cookie = xcb_get_property(connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), std::free);
  if (!reply) return std::nullopt;
  const std::string_view resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  constexpr std::string_view kName = "Xft.dpi:";
  for (std::size_t at = 0; at < resources.size();) {
    const std::size_t end = std::min(resources.find('\n', at), resources.size());
    const std::string_view line = resources.substr(at, end - at);
    if (line.starts_with(kName)) return std::atoi(std::string(line.substr(kName.size())).c_str());
    at = end + 1;
  }
  return std::nullopt;
}

DisplayCheck CheckX11(const std::vector<std::string>& arguments) {
  const std::string display = RequestedX11Display(arguments);
  if (display.empty()) return {false, "cannot open the display (DISPLAY is not set)", std::nullopt};
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(display.c_str(), nullptr), xcb_disconnect);
  if (xcb_connection_has_error(connection.get())) return {false, "cannot open the display " + display, std::nullopt};
  return {true, {}, XftDpi(connection.get())};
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

bool WillOpenX11(const std::vector<std::string>& arguments) {
  const std::string platform = RequestedPlatform(arguments);
  return platform == "xcb" || (platform.empty() && std::getenv("WAYLAND_DISPLAY") == nullptr);
}

DisplayCheck CheckDisplay(const std::vector<std::string>& arguments) {
  const std::string platform = RequestedPlatform(arguments);
  if (platform == "xcb") return CheckX11(arguments);
  if (platform == "wayland" || platform.starts_with("wayland-")) {
    if (Env("WAYLAND_DISPLAY").empty())
      return {false, "cannot open the display (WAYLAND_DISPLAY is not set)", std::nullopt};
    return {true, {}, std::nullopt};
  }
  if (!platform.empty()) return {true, {}, std::nullopt};
  // Qt's own choice: X11, or a Wayland session that Qt may reach through XWayland.
  DisplayCheck x11 = CheckX11(arguments);
  if (!x11.available && !Env("WAYLAND_DISPLAY").empty()) return {true, {}, std::nullopt};
  return x11;
}

}  // namespace ui::qt
