#include "ScreenDensity.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "DensityRule.h"
#include "DisplayCheck.h"

namespace ui::qt {
namespace {

std::optional<std::string> Env(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qEnvironmentVariable(name).toStdString();
}

// Xft.dpi among the X server's resources (the root window's RESOURCE_MANAGER, as xrdb sets
// it); nothing when it is not set or the server does not answer.
std::optional<int> XftDpi(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closing(connection, xcb_disconnect);
  if (xcb_connection_has_error(connection)) return std::nullopt;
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

// Whether Qt will open the X display: asked for, or its own choice where no Wayland
// compositor is named (on a Wayland session the compositor's output scale applies).
bool OnX11(const std::vector<std::string>& arguments) {
  const std::string platform = RequestedPlatform(arguments);
  return platform == "xcb" || (platform.empty() && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
}

}  // namespace

int ApplyScreenDensity(const std::vector<std::string>& arguments) {
  DensitySettings settings{Env("QT_SCALE_FACTOR"), Env("QT_SCREEN_SCALE_FACTORS"), std::nullopt};
  if (OnX11(arguments)) settings.xftDpi = XftDpi(RequestedX11Display(arguments));
  const int k = WholeScale(DensityFactor(settings));
  for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                              "QT_DEVICE_PIXEL_RATIO", "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
    qunsetenv(scaling);
  qputenv("QT_FONT_DPI", "96");  // Qt's own measure of its style and fonts: the 96-DPI one
  if (k == 1) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  } else {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(k));
  }
  return k;
}

}  // namespace ui::qt
