// The density rule as a table: the desktop's settings -> the factor they ask for -> k.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "DensityRule.h"

namespace ui::qt {
namespace {

struct DensityCase {
  const char* name;
  DensitySettings settings;
  double factor;
  int k;
};

void PrintTo(const DensityCase& c, std::ostream* out) { *out << c.name; }

const DensityCase kCases[] = {
    {"NothingSaid", {}, 1, 1},
    {"Xft96", {{}, {}, 96}, 1, 1},
    {"Xft120", {{}, {}, 120}, 1.25, 1},
    {"Xft144HalfwayRoundsDown", {{}, {}, 144}, 1.5, 1},
    {"Xft168", {{}, {}, 168}, 1.75, 2},
    {"Xft192", {{}, {}, 192}, 2, 2},
    {"Xft288", {{}, {}, 288}, 3, 3},
    {"Xft72StaysOne", {{}, {}, 72}, 0.75, 1},
    {"ScaleFactor2", {"2", {}, {}}, 2, 2},
    {"ScaleFactorHalfway", {"1.5", {}, {}}, 1.5, 1},
    {"ScaleFactor2.5", {"2.5", {}, {}}, 2.5, 2},
    {"ScaleFactorTimesXft", {"2", {}, 192}, 4, 4},
    {"ScreenFactorsInsteadOfXft", {{}, "2", 288}, 2, 2},
    {"ScreenFactorsFirstScreen", {{}, "2;1", {}}, 2, 2},
    {"ScreenFactorsNamed", {"1.5", "DP-1=2;HDMI-1=1", {}}, 3, 3},
    {"UnreadableScaleFactor", {"big", {}, 192}, 2, 2},
    {"ZeroScaleFactor", {"0", {}, {}}, 1, 1},
    {"NegativeXft", {{}, {}, -5}, 1, 1},
};

class DensityTable : public testing::TestWithParam<DensityCase> {};

TEST_P(DensityTable, FactorAndWholeScale) {
  const DensityCase& c = GetParam();
  const double factor = DensityFactor(c.settings);
  EXPECT_DOUBLE_EQ(factor, c.factor);
  EXPECT_EQ(WholeScale(factor), c.k);
}

INSTANTIATE_TEST_SUITE_P(Cases, DensityTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DensityCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

TEST(WholeScale, RoundsHalfwayDownAndStaysWithinOneToSixteen) {
  EXPECT_EQ(WholeScale(2.5), 2);
  EXPECT_EQ(WholeScale(2.5001), 3);
  EXPECT_EQ(WholeScale(0.1), 1);
  EXPECT_EQ(WholeScale(1000), 16);
}

}  // namespace
}  // namespace ui::qt
