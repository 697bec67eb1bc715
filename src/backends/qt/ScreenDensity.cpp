#include "ScreenDensity.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "DensityRule.h"
#include "DisplayCheck.h"

namespace ui::qt {
namespace {

std::optional<std::string> Env(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qEnvironmentVariable(name).toStdString();
}

}  // namespace

int ApplyScreenDensity(const std::vector<std::string>& arguments, std::optional<int> xftDpi) {
  DensitySettings settings{Env("QT_SCALE_FACTOR"), Env("QT_SCREEN_SCALE_FACTORS"), std::nullopt};
  if (WillOpenX11(arguments)) settings.xftDpi = xftDpi;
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
