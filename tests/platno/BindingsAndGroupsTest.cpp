// Which handler each user action reaches, and the tool-button and radio groups.
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "ui/Controls.h"

namespace platnotest {
namespace {

using BindingsTest = WindowTest;

// One action and the full list of calls it must cause, each written as the handler's name and the
// sender's name. An empty list means that no handler may run.
struct BindingCase {
  const char* action;  // form-replay lines
  std::vector<std::string> calls;
};

// The cases share one window, so their order matters. The left down, move and up are three cases
// of a single drag, and solid comes after the other patterns because a click on the pattern
// already checked raises nothing.
TEST_F(BindingsTest, EachUserActionRaisesItsBoundHandlerOnce) {
  const BindingCase cases[] = {
      {"click zmaz", {"zmazClick zmaz"}},
      {"click guma", {"gumaClick guma"}},
      {"click pero", {"peroClick pero"}},
      {"click obdlznik", {"peroClick obdlznik"}},
      {"click elipsa", {"peroClick elipsa"}},
      {"click Ciara", {"peroClick Ciara"}},
      {"click horizontal", {"solidClick horizontal"}},
      {"click vertical", {"solidClick vertical"}},
      {"click bdiagonal", {"solidClick bdiagonal"}},
      {"click fdiagonal", {"solidClick fdiagonal"}},
      {"click cross", {"solidClick cross"}},
      {"click diagcross", {"solidClick diagcross"}},
      {"click clearr", {"solidClick clearr"}},
      {"click solid", {"solidClick solid"}},
      {"select ColorListBox1 clRed", {"ColorListBox1Click ColorListBox1"}},
      {"select ColorListBox2 clRed", {"ColorListBox2Click ColorListBox2"}},
      {"slide TrackBar1 9", {"TrackBar1Change TrackBar1"}},
      {"slide TrackBar2 9", {"TrackBar2Change TrackBar2"}},
      {"down left 5 5", {"Image1MouseDown Image1"}},
      {"move 6 7", {"Image1MouseMove Image1"}},
      {"up left 6 7", {"Image1MouseUp Image1"}},
      {"down middle 5 5\nup middle 5 5", {"Image1MouseDown Image1", "Image1MouseUp Image1"}},
      {"resize 300 200", {}},
  };
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.action);
    // Drops the calls of the previous case and, in the first round, the FormCreate call made while
    // the window was built.
    window->calls.clear();
    Play(c.action);
    EXPECT_EQ(window->calls, c.calls);
  }
}

// Raises the release on the slider itself instead of replaying an action. Comparing the whole list
// also shows that the release alone brings no change call.
TEST_F(BindingsTest, ReleaseOnThePenWidthSliderReachesItsHandler) {
  window->calls.clear();
  window->TrackBar1->UserMouseUp(ui::mbLeft, 0, 20, 10);
  EXPECT_EQ(window->calls, std::vector<std::string>{"TrackBar1MouseUp TrackBar1"});
}

using ToolGroupTest = WindowTest;

TEST_F(ToolGroupTest, ClickedToolBecomesTheOnlyPressedOneAndSetsTheTool) {
  const std::pair<const char*, platno::TRezim> cases[] = {
      {"pero", platno::rePero},
      {"obdlznik", platno::reObdlznik},
      {"elipsa", platno::reElipsa},
      {"Ciara", platno::reCiara},
      {"Ciara", platno::reCiara},  // the pressed one clicked again stays pressed
  };
  // Each round starts from the tool the previous one left pressed, which is how the second Ciara
  // becomes a click on a button already down.
  for (const auto& [name, rezim] : cases) {
    SCOPED_TRACE(name);
    window->calls.clear();
    Play(std::string("click ") + name);
    EXPECT_EQ(platno::rezim, rezim);
    EXPECT_EQ(window->calls, std::vector<std::string>{std::string("peroClick ") + name});
    for (ui::TSpeedButton* tool : {window->pero, window->obdlznik, window->elipsa, window->Ciara}) {
      // Checks all four buttons every round: the clicked one must be down and the other three up.
      EXPECT_EQ(tool->Down(), tool->Name() == name) << tool->Name();
    }
  }
}

TEST_F(ToolGroupTest, PressOnAToolMovedOffBeforeTheReleaseChangesNothing) {
  window->pero->UserMouseDown(ui::mbLeft);
  // The false tells the button that the pointer is no longer over it, and the release below
  // repeats it, so the press must not become a click.
  window->pero->UserMouseMove(false);
  window->pero->UserMouseUp(ui::mbLeft, false);
  EXPECT_TRUE(window->Ciara->Down());
  EXPECT_FALSE(window->pero->Down());
  EXPECT_EQ(platno::rezim, platno::reCiara);
  // The calls were not cleared in this test, so the entry from building the window is still there,
  // and it must be the only one.
  EXPECT_EQ(window->calls, std::vector<std::string>{"FormCreate PelunkaKresli"});
}

// The drag starts with the line tool and changes tool halfway. The rectangle must run from the
// original press at 10,10 to the last move at 40,30, and the line shown at 50,10 must leave no
// trace.
TEST_F(ToolGroupTest, ToolChosenDuringADragDrawsFromTheNextMoveOn) {
  Play(R"(select ColorListBox1 clRed
          down left 10 10
          move 50 10
          click obdlznik
          move 40 30
          up left 40 30)");
  Reference expected;
  // Only the pen colour is set, as everything else in the drawing should still have its starting
  // value.
  expected.canvas.Pen.SetColor(graphics::clRed);
  expected.canvas.Rectangle(10, 10, 40, 30);
  EXPECT_TRUE(SamePicture(Picture(), expected.picture));
}

TEST_F(ToolGroupTest, SenderThatIsNoToolButtonChangesNothing) {
  Play("click elipsa");
  // Calls the handler directly with a button outside the tool group. The ellipse was chosen first
  // because the window starts with Ciara, so a fallback to the starting tool would show.
  window->peroClick(window->zmaz);
  EXPECT_EQ(platno::rezim, platno::reElipsa);
}

using RadioGroupTest = WindowTest;

TEST_F(RadioGroupTest, ClickedPatternBecomesTheOnlyCheckedOneAndSetsTheBrushStyle) {
  // As solid comes last, another pattern is checked when its turn comes and its click does raise
  // the event.
  const std::pair<const char*, graphics::TBrushStyle> cases[] = {
      {"horizontal", graphics::bsHorizontal}, {"vertical", graphics::bsVertical},
      {"bdiagonal", graphics::bsBDiagonal},   {"fdiagonal", graphics::bsFDiagonal},
      {"cross", graphics::bsCross},           {"diagcross", graphics::bsDiagCross},
      {"clearr", graphics::bsClear},          {"solid", graphics::bsSolid},
  };
  const ui::TRadioButton* radios[] = {window->solid, window->horizontal, window->vertical, window->bdiagonal,
                                      window->fdiagonal, window->cross, window->diagcross, window->clearr};
  for (const auto& [name, style] : cases) {
    SCOPED_TRACE(name);
    window->calls.clear();
    Play(std::string("click ") + name);
    EXPECT_EQ(Canvas().Brush.Style(), style);
    EXPECT_EQ(window->calls, std::vector<std::string>{std::string("solidClick ") + name});
    // Compares every button with the clicked name, so a second one left checked fails as surely as
    // a missing check.
    for (const ui::TRadioButton* radio : radios) EXPECT_EQ(radio->Checked(), radio->Name() == name) << radio->Name();
  }
}

// The first click makes clearr the checked pattern and its call is cleared away. The two clicks
// after it must then raise nothing and leave the style alone.
TEST_F(RadioGroupTest, ClickOnTheCheckedPatternRaisesNothing) {
  Play("click clearr");
  window->calls.clear();
  Play("click clearr\nclick clearr");
  EXPECT_TRUE(window->calls.empty());
  EXPECT_EQ(Canvas().Brush.Style(), graphics::bsClear);
}

// The colour is chosen before the pattern, so the pattern's handler is the last to touch the brush
// and would be the one to lose the colour.
TEST_F(RadioGroupTest, PatternKeepsTheFillColour) {
  Play("select ColorListBox2 clBlue\nclick cross");
  EXPECT_EQ(Canvas().Brush.Color(), graphics::clBlue);
}

TEST_F(RadioGroupTest, SenderThatIsNoPatternButtonChangesNothing) {
  Play("click vertical");
  // A sender outside the pattern group, passed straight to the handler. Vertical was set
  // beforehand so that a reset to solid would be noticed.
  window->solidClick(window->pero);
  EXPECT_EQ(Canvas().Brush.Style(), graphics::bsVertical);
}

}  // namespace
}  // namespace platnotest
