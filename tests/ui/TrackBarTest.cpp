// Sliders: the position stays in Min..Max and a change is raised once per new value.
#include <gtest/gtest.h>

#include "Recording.h"
#include "ui/Form.h"
#include "ui/TrackBar.h"

namespace {

using ui::TTrackBar;

// TrackBar1 as the description builds it: change binding, Max 50, Min 1, Position 5.
class PenWidthSlider : public testing::Test {
 protected:
  // OnChange is bound before the values are set, so a change raised by any setter or by EndLoading
  // would land in seen.
  PenWidthSlider() {
    form.BeginLoading();
    slider = new TTrackBar(&form);
    slider->SetName("TrackBar1");
    slider->SetParent(&form);
    // Reads the position back from the slider, which proves that the new value is stored before
    // the handler runs.
    slider->OnChange = [this](ui::TObject*) { seen.push_back(slider->Position()); };
    slider->SetMax(50);
    slider->SetMin(1);
    slider->SetPosition(5);
    form.EndLoading();
  }

  ui::TForm form{nullptr};
  TTrackBar* slider;
  std::vector<int> seen;  // Position as each change handler saw it
};

TEST_F(PenWidthSlider, LoadingKeepsTheStoredValuesAndRaisesNothing) {
  EXPECT_EQ(slider->Min(), 1);
  EXPECT_EQ(slider->Max(), 50);
  EXPECT_EQ(slider->Position(), 5);
  EXPECT_TRUE(seen.empty());
}

// The slider starts at 5, so the first 5 is no change, and the repeated 6 and 9 count once each:
// nine calls give six entries.
TEST_F(PenWidthSlider, DragRaisesOncePerNewValueWithPositionAlreadySet) {
  for (int v : {5, 6, 6, 7, 8, 9, 9, 8, 5}) slider->UserSetPosition(v);
  EXPECT_EQ(seen, (std::vector<int>{6, 7, 8, 9, 8, 5}));
}

TEST_F(PenWidthSlider, DragThatNeverLeavesTheStartValueRaisesNothing) {
  slider->UserSetPosition(5);
  slider->UserSetPosition(5);
  EXPECT_TRUE(seen.empty());
}

// Raising follows the clamped value, not the asked one. From 5, asking for 0 gives 1 and raises;
// the lowest int gives 1 again and does not; 51 gives 50 and raises; the highest int does not; 25
// does.
TEST_F(PenWidthSlider, ValuesOutsideTheRangeAreBroughtToTheNearerEnd) {
  struct Row {
    int asked, expected;
  } rows[] = {{0, 1}, {-2147483647 - 1, 1}, {51, 50}, {2147483647, 50}, {25, 25}};
  for (auto row : rows) {
    slider->UserSetPosition(row.asked);
    EXPECT_EQ(slider->Position(), row.expected) << row.asked;
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 50, 25}));
}

TEST_F(PenWidthSlider, PositionFromCodeAfterLoadingRaisesOnNewValue) {
  slider->SetPosition(7);
  slider->SetPosition(7);
  EXPECT_EQ(seen, std::vector<int>{7});
}

// The stored 5 no longer fits 1..3, so SetMax moves it to 3 and raises one change.
TEST_F(PenWidthSlider, NarrowingTheRangeMovesThePositionAndRaises) {
  slider->SetMax(3);
  EXPECT_EQ(slider->Position(), 3);
  EXPECT_EQ(seen, std::vector<int>{3});
}

// SetMin(60) is cut to the Max of 50 and takes the position along. SetMax(-4) is not cut to Min;
// it pulls both Min and the position down to -4.
TEST_F(PenWidthSlider, MinAboveMaxBecomesMax) {
  slider->SetMin(60);
  EXPECT_EQ(slider->Min(), 50);
  EXPECT_EQ(slider->Position(), 50);
  slider->SetMax(-4);
  EXPECT_EQ(slider->Min(), -4);
  EXPECT_EQ(slider->Position(), -4);
}

// The negative y arrives as given, with no clamping to the control. EventLog does not record the
// shift state, so ssShift is passed but not checked.
TEST_F(PenWidthSlider, MouseReleaseIsRaisedWithItsArguments) {
  uitest::EventLog log;
  slider->OnMouseUp = log.Mouse("Up");
  slider->UserMouseUp(ui::mbRight, ui::ssShift, 7, -3);
  EXPECT_EQ(log.entries, std::vector<std::string>{"Up 1 7,-3"});
}

// Position 5 lies below the final range of 20..30, so EndLoading leaves it at 20, and does so
// without raising a change.
TEST(TrackBarLoading, PositionSetBeforeTheRangeIsClampedWhenLoadingEnds) {
  ui::TForm form(nullptr);
  form.BeginLoading();
  auto* slider = new TTrackBar(&form);
  int changes = 0;
  slider->OnChange = [&](ui::TObject*) { ++changes; };
  slider->SetMin(20);  // above the default Max: stored as it is while loading
  slider->SetPosition(5);
  slider->SetMax(30);
  form.EndLoading();
  EXPECT_EQ(slider->Min(), 20);
  EXPECT_EQ(slider->Max(), 30);
  EXPECT_EQ(slider->Position(), 20);
  EXPECT_EQ(changes, 0);
}

}  // namespace
