#include "DensityRule.h"

#include <cmath>
#include <cstdlib>

namespace ui::qt {
namespace {

constexpr double kBaseDpi = 96;

// A positive number at the start of text; nothing for anything else.
std::optional<double> PositiveNumber(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  if (end == start || !(value > 0) || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The first screen's factor of a list "2;1" or "DP-1=2;HDMI-1=1".
std::optional<double> FirstScreenFactor(const std::string& list) {
  std::string first = list.substr(0, list.find(';'));
  if (const auto named = first.find('='); named != std::string::npos) first = first.substr(named + 1);
  return PositiveNumber(first);
}

}  // namespace

double DensityFactor(const DensitySettings& settings) {
  double factor = settings.scaleFactor ? PositiveNumber(*settings.scaleFactor).value_or(1) : 1;
  if (settings.screenScaleFactors) {
    factor *= FirstScreenFactor(*settings.screenScaleFactors).value_or(1);
  } else if (settings.xftDpi && *settings.xftDpi > 0) {
    factor *= *settings.xftDpi / kBaseDpi;
  }
  return factor;
}

int WholeScale(double factor) {
  const double rounded = std::ceil(factor - 0.5);
  return rounded < 1 ? 1 : rounded > 16 ? 16 : static_cast<int>(rounded);
}

}  // namespace ui::qt
