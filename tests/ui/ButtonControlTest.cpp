// When a push button clicks, from raw presses, releases, keys and the loss of the focus.
#include <gtest/gtest.h>

#include "Recording.h"
#include "ui/Button.h"

namespace {

// Replays scripted input on a new ui::TButton and compares the number of OnClick calls with the
// count in the table row. The switch turns each Input into one User call, and the button keeps its
// state between steps, so the order within a row matters. A click needs a press and its own
// release, by the left button or the space bar, with no loss of focus in between.
enum class In { Down, Up, UpOff, KeyDown, KeyUp, FocusLost };

struct Input {
  In what;
  // Mouse steps ignore key and key steps ignore button. The Return row still spells out mbLeft,
  // because key comes after it in the braces.
  ui::TMouseButton button = ui::mbLeft;
  ui::Key key = ui::key::Space;
};

struct Case {
  const char* name;
  std::vector<Input> inputs;
  int clicks;
};

class ButtonClicks : public testing::TestWithParam<Case> {};

TEST_P(ButtonClicks, FollowTheTable) {
  ui::TButton button(nullptr);
  int clicks = 0;
  button.OnClick = [&](ui::TObject*) { ++clicks; };
  for (const Input& in : GetParam().inputs) {
    switch (in.what) {
      case In::Down: button.UserMouseDown(in.button); break;
      case In::Up: button.UserMouseUp(in.button, true); break;
      // False means released away from the button, which gives no click even after a proper press.
      case In::UpOff: button.UserMouseUp(in.button, false); break;
      case In::KeyDown: button.UserKeyDown(in.key); break;
      case In::KeyUp: button.UserKeyUp(in.key); break;
      case In::FocusLost: button.UserFocusLost(); break;
    }
  }
  EXPECT_EQ(clicks, GetParam().clicks);
}

const Input kDown{In::Down}, kUp{In::Up}, kUpOff{In::UpOff}, kSpaceDown{In::KeyDown}, kSpaceUp{In::KeyUp},
    kFocusLost{In::FocusLost};

// Row names become parts of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonClicks,
    testing::Values(Case{"LeftClick", {kDown, kUp}, 1}, Case{"ReleasedOff", {kDown, kUpOff}, 0},
                    Case{"ReleaseWithoutPress", {kUp}, 0}, Case{"DoubleClick", {kDown, kUp, kDown, kUp}, 2},
                    Case{"RightClick", {{In::Down, ui::mbRight}, {In::Up, ui::mbRight}}, 0},
                    Case{"LeftPressRightRelease", {kDown, {In::Up, ui::mbRight}}, 0},
                    Case{"SpaceBar", {kSpaceDown, kSpaceUp}, 1}, Case{"SpaceUpAlone", {kSpaceUp}, 0},
                    Case{"Return", {{In::KeyDown, ui::mbLeft, ui::key::Return}, {In::KeyUp, ui::mbLeft, ui::key::Return}}, 0},
                    Case{"Letter", {{In::KeyDown, ui::mbLeft, 'A'}, {In::KeyUp, ui::mbLeft, 'A'}}, 0},
                    Case{"SpaceThenFocusLost", {kSpaceDown, kFocusLost, kSpaceUp}, 0},
                    Case{"PressThenFocusLost", {kDown, kFocusLost, kUp}, 0}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
