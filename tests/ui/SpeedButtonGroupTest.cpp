// The tool-button group: which button ends up pressed and when a click is raised.
#include <gtest/gtest.h>

#include "Recording.h"
#include "ui/Form.h"
#include "ui/SpeedButton.h"

namespace {

using ui::TMouseButton;
using ui::TSpeedButton;

// Four buttons of group 1 as the description leaves them (Ciara pressed), and one button
// of no group.
class ToolButtons {
 public:
  // The handlers are bound while loading, so a click raised by the stored state or by EndLoading
  // would show up in the log.
  ToolButtons() {
    form.BeginLoading();
    for (const char* name : {"Ciara", "pero", "obdlznik", "elipsa", "free"}) {
      auto* b = new TSpeedButton(&form);
      b->SetName(name);
      b->SetParent(&form);
      if (b->Name() == "Ciara") b->SetDown(true);  // stored before GroupIndex
      // "free" keeps its default group, which makes it the button that acts on a press without
      // staying down.
      if (b->Name() != "free") b->SetGroupIndex(1);
      b->OnClick = log.Notify("Click");
      buttons.push_back(b);
    }
    form.EndLoading();
  }

  // A misspelt name in a table row throws and fails the test instead of passing unnoticed.
  TSpeedButton& operator[](const std::string& name) {
    for (auto* b : buttons)
      if (b->Name() == name) return *b;
    throw std::out_of_range(name);
  }
  // Pressed names are joined with "+", so two buttons down at once would read "Ciara+pero" and
  // fail a comparison with a single name. An empty string means that none is down.
  std::string Pressed() const {
    std::string pressed;
    for (auto* b : buttons)
      if (b->Down()) pressed += (pressed.empty() ? "" : "+") + b->Name();
    return pressed;
  }

  // Declared first and so destroyed last, after the pointer list and the log.
  ui::TForm form{nullptr};
  std::vector<TSpeedButton*> buttons;
  uitest::EventLog log;
};

// DoublePress: UserDoubleClick(); SecondPress: a press flagged ssDouble, as the back ends
// report the second press of a double click.
enum class Act { Press, MoveOff, MoveOn, ReleaseOver, ReleaseOff, DoublePress, SecondPress, CaptureLost };

// The mouse field matters only to presses and releases; Play ignores it for moves, DoublePress and
// CaptureLost.
struct Step {
  Act act;
  const char* button;
  TMouseButton mouse = ui::mbLeft;
};

// Expected result after all steps: pressedAfter is compared with ToolButtons::Pressed(), and
// clicks with the whole log, so an extra click fails a case as surely as a missing one.
struct GroupCase {
  const char* name;
  std::vector<Step> steps;
  const char* pressedAfter;
  std::vector<std::string> clicks;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// Turns a step into the matching User* call on the named button. The handlers run inside these
// calls, so the log is complete when Play returns.
void Play(ToolButtons& t, const Step& s) {
  TSpeedButton& b = t[s.button];
  switch (s.act) {
    case Act::Press: b.UserMouseDown(s.mouse); break;
    case Act::MoveOff: b.UserMouseMove(false); break;
    case Act::MoveOn: b.UserMouseMove(true); break;
    case Act::ReleaseOver: b.UserMouseUp(s.mouse, true); break;
    case Act::ReleaseOff: b.UserMouseUp(s.mouse, false); break;
    case Act::DoublePress: b.UserDoubleClick(); break;
    // Takes the same entry point as a plain press; only the ssDouble flag tells the button that
    // this is the second press.
    case Act::SecondPress: b.UserMouseDown(s.mouse, ui::ssDouble); break;
    case Act::CaptureLost: b.UserCaptureLost(); break;
  }
}

class ToolButtonGroupRules : public testing::TestWithParam<GroupCase> {};

// Each case gets its own ToolButtons, so it starts with "Ciara" pressed whatever the cases before
// it did.
TEST_P(ToolButtonGroupRules, PressedButtonAndClicks) {
  ToolButtons t;
  for (const Step& s : GetParam().steps) Play(t, s);
  EXPECT_EQ(t.Pressed(), GetParam().pressedAfter);
  EXPECT_EQ(t.log.entries, GetParam().clicks);
}

// A click comes at a left release over the button, after a left press on it that is still in
// force. A double click on a grouped button therefore gives two clicks, one for each release. On
// "free" it gives three: the first release, the second press itself, and the second release.
// Losing the capture ends the press, so the ReleaseOver that follows finds nothing held and
// "Ciara" stays down.
const GroupCase kGroupCases[] = {
    {"ClickOtherButton", {{Act::Press, "pero"}, {Act::ReleaseOver, "pero"}}, "pero", {"Click pero"}},
    {"ClickPressedButtonClicksAgain", {{Act::Press, "Ciara"}, {Act::ReleaseOver, "Ciara"}}, "Ciara", {"Click Ciara"}},
    {"ReleaseOffChangesNothing", {{Act::Press, "pero"}, {Act::ReleaseOff, "pero"}}, "Ciara", {}},
    {"MoveOffAndBackThenRelease",
     {{Act::Press, "pero"}, {Act::MoveOff, "pero"}, {Act::MoveOn, "pero"}, {Act::ReleaseOver, "pero"}},
     "pero",
     {"Click pero"}},
    {"RightButtonDoesNothing",
     {{Act::Press, "pero", ui::mbRight}, {Act::ReleaseOver, "pero", ui::mbRight}},
     "Ciara",
     {}},
    {"MiddleButtonDoesNothing",
     {{Act::Press, "elipsa", ui::mbMiddle}, {Act::ReleaseOver, "elipsa", ui::mbMiddle}},
     "Ciara",
     {}},
    {"LeftReleaseWithoutLeftPress",
     {{Act::Press, "pero", ui::mbRight}, {Act::ReleaseOver, "pero", ui::mbLeft}},
     "Ciara",
     {}},
    {"DoubleClickOnOtherButton",
     {{Act::Press, "pero"}, {Act::ReleaseOver, "pero"}, {Act::DoublePress, "pero"}, {Act::ReleaseOver, "pero"}},
     "pero",
     {"Click pero", "Click pero"}},
    {"DoubleClickOnPressedButton",
     {{Act::Press, "Ciara"}, {Act::ReleaseOver, "Ciara"}, {Act::DoublePress, "Ciara"}, {Act::ReleaseOver, "Ciara"}},
     "Ciara",
     {"Click Ciara", "Click Ciara"}},
    {"DoubleClickOnButtonOfNoGroupClicksAtSecondPress",
     {{Act::Press, "free"}, {Act::ReleaseOver, "free"}, {Act::DoublePress, "free"}, {Act::ReleaseOver, "free"}},
     "Ciara",
     {"Click free", "Click free", "Click free"}},
    {"SecondPressFlaggedDoubleIsADoubleClick",
     {{Act::Press, "free"}, {Act::ReleaseOver, "free"}, {Act::SecondPress, "free"}, {Act::ReleaseOver, "free"}},
     "Ciara",
     {"Click free", "Click free", "Click free"}},
    {"RightDoubleClickDoesNothing",
     {{Act::Press, "pero", ui::mbRight}, {Act::SecondPress, "pero", ui::mbRight}, {Act::ReleaseOver, "pero", ui::mbRight}},
     "Ciara",
     {}},
    {"CaptureLostWhileHeldEndsThePressWithoutAClick",
     {{Act::Press, "pero"}, {Act::CaptureLost, "pero"}, {Act::ReleaseOver, "pero"}},
     "Ciara",
     {}},
    {"TwoClicksInTurn",
     {{Act::Press, "obdlznik"}, {Act::ReleaseOver, "obdlznik"}, {Act::Press, "elipsa"}, {Act::ReleaseOver, "elipsa"}},
     "elipsa",
     {"Click obdlznik", "Click elipsa"}},
};

// The names double as test name suffixes, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ToolButtonGroupRules, testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The mouse capture the button asks its peer for: held from a left press to its release
// (or until the platform takes it away), for no other button.
struct CaptureCase {
  const char* name;
  std::vector<Step> steps;
  // True for a request and false for giving back, in order; an empty list means that the peer was
  // never asked.
  std::vector<bool> captureCalls;
  // Whether the face of "pero" looks pushed in at the end, either because it is held under the
  // pointer or because it has become the group's pressed button.
  bool drawnPressedAfter;
};

void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

class ToolButtonCapture : public testing::TestWithParam<CaptureCase> {};

// The peer hangs on "pero" alone, so the steps of a capture case have to name that button for
// their calls to be recorded.
TEST_P(ToolButtonCapture, PeerHoldsTheMouseWhileTheLeftButtonIsHeld) {
  ToolButtons t;
  uitest::RecordingPeer peer;
  t["pero"].SetPeer(&peer);
  for (const Step& s : GetParam().steps) Play(t, s);
  EXPECT_EQ(peer.captureCalls, GetParam().captureCalls);
  EXPECT_EQ(t["pero"].DrawnPressed(), GetParam().drawnPressedAfter);
  // The peer is declared after t and so is destroyed before the buttons; without the detach "pero"
  // would be left with a dangling pointer, and some cases end with the button still held.
  t["pero"].SetPeer(nullptr);
}

// Both releases give the pointer back, but the face differs: over the button "pero" becomes the
// pressed one and stays drawn in, off the button it is raised again. A right release during a left
// press changes nothing, so the list stays {true}. A double click captures anew at its second
// press, giving {true, false, true}.
const CaptureCase kCaptureCases[] = {
    {"LeftPressCaptures", {{Act::Press, "pero"}}, {true}, true},
    {"ReleaseOverGivesItBack", {{Act::Press, "pero"}, {Act::ReleaseOver, "pero"}}, {true, false}, true},
    {"ReleaseOffGivesItBack", {{Act::Press, "pero"}, {Act::ReleaseOff, "pero"}}, {true, false}, false},
    {"MovesKeepIt", {{Act::Press, "pero"}, {Act::MoveOff, "pero"}, {Act::MoveOn, "pero"}}, {true}, true},
    {"RightPressDoesNot", {{Act::Press, "pero", ui::mbRight}, {Act::ReleaseOver, "pero", ui::mbRight}}, {}, false},
    {"RightReleaseKeepsIt", {{Act::Press, "pero"}, {Act::ReleaseOver, "pero", ui::mbRight}}, {true}, true},
    {"SecondPressOfADoubleClickCaptures",
     {{Act::Press, "pero"}, {Act::ReleaseOver, "pero"}, {Act::SecondPress, "pero"}},
     {true, false, true},
     true},
    {"CaptureLostEndsThePress", {{Act::Press, "pero"}, {Act::CaptureLost, "pero"}}, {true, false}, false},
    {"CaptureLostWithNothingHeldDoesNothing", {{Act::CaptureLost, "pero"}}, {}, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ToolButtonCapture, testing::ValuesIn(kCaptureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameterised suite is registered as Cases/ToolButtonCapture, so this plain suite of the
// same name does not collide with it.
TEST(ToolButtonCapture, CaptureIsGivenBackBeforeTheClickHandlerRuns) {
  ToolButtons t;
  uitest::RecordingPeer peer;
  t["pero"].SetPeer(&peer);
  // Starts as true so that the test also fails if the handler never runs.
  bool capturedInHandler = true;
  t["pero"].OnClick = [&](ui::TObject*) { capturedInHandler = peer.Captured(); };
  t["pero"].UserMouseDown(ui::mbLeft);
  t["pero"].UserMouseUp(ui::mbLeft, true);
  EXPECT_FALSE(capturedInHandler);
  t["pero"].SetPeer(nullptr);
}

// The button's destructor must send the closing false itself, as no release arrives.
TEST(ToolButtonCapture, ButtonDestroyedWhileHeldGivesTheCaptureBack) {
  ToolButtons t;
  uitest::RecordingPeer peer;
  t["pero"].SetPeer(&peer);
  t["pero"].UserMouseDown(ui::mbLeft);
  // t.buttons still holds the old pointer, so neither t[...] nor Pressed() may be used after this.
  // The peer needs no detaching because its button is gone.
  delete &t["pero"];
  EXPECT_EQ(peer.captureCalls, (std::vector<bool>{true, false}));
}

// "Ciara" was set down before it had a group. The state survives to EndLoading, although the same
// call on a button of no group has no effect once loading is over.
TEST(ToolButtonGroup, LoadingMakesTheStoredDownButtonThePressedOneSilently) {
  ToolButtons t;
  EXPECT_EQ(t.Pressed(), "Ciara");
  EXPECT_TRUE(t.log.entries.empty());
}

// DrawnPressed and Down are separate: while held, the face is pushed in but the group has not
// changed, which happens only at the release.
TEST(ToolButtonGroup, FaceShowsPushedInOnlyWhileHeldOverIt) {
  ToolButtons t;
  uitest::RecordingPeer peer;
  t["pero"].SetPeer(&peer);

  t["pero"].UserMouseDown(ui::mbLeft);
  EXPECT_TRUE(t["pero"].DrawnPressed());
  EXPECT_FALSE(t["pero"].Down());
  t["pero"].UserMouseMove(false);
  EXPECT_FALSE(t["pero"].DrawnPressed());
  t["pero"].UserMouseMove(true);
  EXPECT_TRUE(t["pero"].DrawnPressed());
  EXPECT_EQ(peer.changes.size(), 3u);  // pushed in, raised, pushed in: the peer repaints each
  t["pero"].SetPeer(nullptr);
}

// One click on "pero" gives "Ciara" exactly one State change, so a button put up by its neighbour
// is repainted once and not for each step of the click.
TEST(ToolButtonGroup, ReleasedButtonTellsItsPeerToRepaintRaised) {
  ToolButtons t;
  uitest::RecordingPeer ciaraPeer;
  t["Ciara"].SetPeer(&ciaraPeer);
  t["pero"].UserMouseDown(ui::mbLeft);
  t["pero"].UserMouseUp(ui::mbLeft, true);
  EXPECT_FALSE(t["Ciara"].DrawnPressed());
  EXPECT_EQ(ciaraPeer.changes, std::vector<ui::Change>{ui::Change::State});
  t["Ciara"].SetPeer(nullptr);
}

// With the flag set on the buttons, clicking the pressed one puts it up and still raises its
// click. Without it the same click leaves "Ciara" down, as ClickPressedButtonClicksAgain shows.
TEST(ToolButtonGroup, AllowAllUpLetsAClickPutThePressedButtonUp) {
  ToolButtons t;
  for (auto* b : t.buttons) b->SetAllowAllUp(true);
  t["Ciara"].UserMouseDown(ui::mbLeft);
  t["Ciara"].UserMouseUp(ui::mbLeft, true);
  EXPECT_EQ(t.Pressed(), "");
  EXPECT_EQ(t.log.entries, std::vector<std::string>{"Click Ciara"});
}

// From code, putting up the only pressed button is ignored, pressing another moves the mark, and a
// button of no group refuses to stay down. The log stays empty throughout, unlike SetChecked on a
// radio button after loading.
TEST(ToolButtonGroup, CodeCannotPutUpTheLastButtonNorRaiseClicks) {
  ToolButtons t;
  t["Ciara"].SetDown(false);
  EXPECT_EQ(t.Pressed(), "Ciara");
  t["obdlznik"].SetDown(true);
  EXPECT_EQ(t.Pressed(), "obdlznik");
  t["free"].SetDown(true);
  EXPECT_FALSE(t["free"].Down());
  EXPECT_TRUE(t.log.entries.empty());
}

}  // namespace
