// Colour resolution: the standard list, identifiers, system colours through the provider.
#include <gtest/gtest.h>

#include "graphics/Color.h"

namespace graphics {
namespace {

// Restores the classic scheme after each test that installs a provider.
class ColorTest : public testing::Test {
 protected:
  // Runs even when a fatal ASSERT ends a test early. The providers installed below capture test
  // locals by reference, so one left in place would be called after those locals are gone.
  void TearDown() override { SetSystemColorProvider(nullptr); }
};

TEST_F(ColorTest, StandardListHasTheFiftyOneEntriesInListOrder) {
  const auto colors = StandardColors();
  // Fatal on a mismatch, because the loops below index up to colors[50]: 20 fixed entries, then 31
  // system ones.
  ASSERT_EQ(colors.size(), 51u);
  const TColor fixed[20] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
                            0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
                            0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(colors[i].value, fixed[i]) << colors[i].name;
  EXPECT_EQ(colors[0].name, "clBlack");
  EXPECT_EQ(colors[19].name, "clMedGray");
  // List order is not index order: clMenuBar (30) and clMenuHighlight (29) sit between 4 and 7.
  // Index 25 has no name, so 31 names span indices 0 to 31.
  const std::pair<std::string_view, int> system[31] = {
      {"clScrollBar", 0}, {"clBackground", 1}, {"clActiveCaption", 2}, {"clInactiveCaption", 3},
      {"clMenu", 4}, {"clMenuBar", 30}, {"clMenuHighlight", 29}, {"clMenuText", 7}, {"clWindow", 5},
      {"clWindowFrame", 6}, {"clWindowText", 8}, {"clCaptionText", 9}, {"clActiveBorder", 10},
      {"clInactiveBorder", 11}, {"clAppWorkspace", 12}, {"clHighlight", 13}, {"clHighlightText", 14},
      {"clBtnFace", 15}, {"clBtnShadow", 16}, {"clGrayText", 17}, {"clBtnText", 18},
      {"clInactiveCaptionText", 19}, {"clBtnHighlight", 20}, {"cl3DDkShadow", 21}, {"cl3DLight", 22},
      {"clInfoText", 23}, {"clInfoBk", 24}, {"clHotLight", 26}, {"clGradientActiveCaption", 27},
      {"clGradientInactiveCaption", 28}, {"clForm", 31}};
  for (int i = 0; i < 31; ++i) {
    EXPECT_EQ(colors[20 + i].name, system[i].first);
    // A system colour is the top bit plus its index, so clBtnFace (15) is 0x8000000F. The cast
    // keeps the comparison unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(colors[20 + i].value), 0x80000000u + system[i].second) << system[i].first;
  }
}

TEST_F(ColorTest, IdentToColorKnowsTheListAndNoneAndDefault) {
  for (const NamedColor& c : StandardColors()) EXPECT_EQ(IdentToColor(c.name), c.value) << c.name;
  EXPECT_EQ(IdentToColor("clNone"), clNone);
  EXPECT_EQ(IdentToColor("clDefault"), clDefault);
  EXPECT_EQ(IdentToColor("CLBTNFACE"), clBtnFace);  // identifiers compare without regard to case
  EXPECT_EQ(IdentToColor("clblack"), clBlack);
  EXPECT_FALSE(IdentToColor("clPink").has_value());
  EXPECT_FALSE(IdentToColor("").has_value());
  // Names are not trimmed: a trailing space makes the lookup come back empty.
  EXPECT_FALSE(IdentToColor("clBlack ").has_value());
}

TEST_F(ColorTest, PlainColoursAreReadFromTheirLowBits) {
  EXPECT_EQ(ColorToRGB(clNone), 0xFFFFFF);  // clNone draws white
  EXPECT_EQ(ColorToPixel(clNone), 0xFFFFFFu);
  EXPECT_EQ(ColorToRGB(clDefault), 0x000000);
  // The top bit is clear, so this is no system index; the high byte 0x12 is dropped and 0x345678
  // remains.
  EXPECT_EQ(ColorToRGB(0x12345678), 0x345678);
  // $00BBGGRR becomes 0x00RRGGBB.
  EXPECT_EQ(ColorToPixel(clRed), 0xFF0000u);
  EXPECT_EQ(ColorToPixel(clBlue), 0x0000FFu);
  // Red 0x12 is in the low byte and blue 0x56 in the third; the two swap while green 0x34 stays
  // put.
  EXPECT_EQ(ColorToPixel(0x00563412), 0x123456u);
}

TEST_F(ColorTest, ClassicSchemeAnswersWithoutAProvider) {
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xC8D0D4);  // RGB(212, 208, 200)
  EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFF);
  EXPECT_EQ(ColorToRGB(clWindowText), 0x000000);
  EXPECT_EQ(ColorToRGB(clHighlight), 0x6A240A);
  EXPECT_EQ(ColorToPixel(clHighlight), 0x0A246Au);
  // Includes the unnamed index 25; 31 is left out because it is an alias, tested separately.
  for (int i = 0; i <= 30; ++i) EXPECT_EQ(ColorToRGB(SystemColor(i)), ClassicSystemColor(i)) << i;
}

TEST_F(ColorTest, FormColourIsTheButtonFace) {
  EXPECT_EQ(ColorToRGB(clForm), ColorToRGB(clBtnFace));
  EXPECT_EQ(ClassicSystemColor(31), ClassicSystemColor(15));
  // Starts at a value that is no index, so 15 below proves both that the provider was called and
  // that 31 was mapped before the call.
  int asked = -1;
  SetSystemColorProvider([&](int index) {
    asked = index;
    return TColor{0x0000AA};
  });
  EXPECT_EQ(ColorToRGB(clForm), 0x0000AA);
  EXPECT_EQ(asked, 15);
}

TEST_F(ColorTest, UnknownSystemIndexIsBlackNotAFault) {
  EXPECT_EQ(ColorToRGB(SystemColor(25)), ClassicSystemColor(25));
  EXPECT_EQ(ColorToRGB(SystemColor(32)), 0);
  EXPECT_EQ(ColorToRGB(SystemColor(0xFF)), 0);
  // The set top bit makes this a system colour with an index out of range, hence black; reading
  // its low 24 bits would have given white.
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(0xFFFFFFFFu)), 0);
  EXPECT_EQ(ClassicSystemColor(-1), 0);
  EXPECT_EQ(ClassicSystemColor(1000), 0);
}

TEST_F(ColorTest, ProviderIsAskedAtEachResolutionAndCanBeRemoved) {
  TColor answer = 0x010203;
  // Captured by reference, so changing answer below must show without reinstalling the provider; a
  // cached colour would fail.
  SetSystemColorProvider([&](int) { return answer; });
  EXPECT_EQ(ColorToRGB(clBtnFace), 0x010203);
  answer = 0x7F000000 | 0x040506;  // high bits from a provider are dropped
  EXPECT_EQ(ColorToRGB(clBtnFace), 0x040506);
  SetSystemColorProvider(nullptr);
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xC8D0D4);
}

}  // namespace
}  // namespace graphics
