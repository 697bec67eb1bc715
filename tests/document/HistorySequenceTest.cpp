// The history cut from the real window's events: each row plays user actions ("undo" and
// "redo" stand for the commands) and names the action after which the picture looked as it
// must look at the end (-1: the black start).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowHistory.h"
#include "platno/DrawingState.h"

namespace documenttest {
namespace {

// A white pen of width 3, so that every stroke shows on the black picture.
constexpr const char* kWhitePen = "slide TrackBar1 3\n";
// No tool is clicked first: WindowHistory starts in reCiara, so this draws a line only while no
// earlier action has chosen another tool.
constexpr const char* kLine = "down left 10 10\nmove 50 40\nmove 90 60\nup left 90 60\n";
// The click and the drag form one action of a row, yet add a single undo step, because choosing a
// tool makes none.
constexpr const char* kRect = "click obdlznik\ndown left 100 100\nmove 200 150\nup left 200 150\n";
constexpr const char* kEllipse = "click elipsa\ndown left 300 50\nmove 400 120\nup left 400 120\n";
constexpr const char* kStroke =
    "click pero\ndown left 20 300\nmove 30 310\nmove 60 300\nmove 90 340\nmove 120 320\nup left 120 320\n";

struct Sequence {
  const char* name;
  std::vector<std::string> actions;
  int shows;  // index of the action after which the picture was the same; -1: the start
  std::size_t undoSteps;
  std::size_t redoSteps;
  document::HistoryLimits limits{};
};

// Rows about input that makes no step end with an undo that must take back the line before it; a
// stray step would leave the line visible. With a bound of 3 steps, the fourth drag pushes out the
// first, so three undos stop at action 0 and the fourth does nothing. In the last row the bound is
// 608 x 496 x 4 = 1206272 bytes, which the second clear fills alone, so only that clear can be
// undone.
const Sequence kSequences[] = {
    {"drag then undo", {kLine, "undo"}, -1, 0, 1},
    {"undo then redo", {kLine, "undo", "redo"}, 0, 1, 0},
    {"undo takes back the last drag only", {kLine, kRect, "undo"}, 0, 1, 1},
    {"undo twice, redo once", {kLine, kRect, kEllipse, "undo", "undo", "redo"}, 1, 2, 1},
    {"a new change after undo drops redo", {kLine, kRect, "undo", kEllipse, "redo"}, 3, 2, 0},
    {"undo with nothing to undo", {"undo", kLine, "undo", "undo"}, -1, 0, 1},
    {"redo with nothing to redo", {kLine, "redo"}, 0, 1, 0},
    {"a freehand stroke of many moves is one step", {kLine, kStroke, "undo"}, 0, 1, 1},
    {"a clear is one step", {kLine, "click zmaz", "undo"}, 0, 1, 1},
    {"a clear redone clears again", {kLine, "click zmaz", "undo", "redo"}, 1, 2, 0},
    {"a press and release without a move makes no step", {kLine, "down left 5 5\nup left 5 5", "undo"}, -1, 0, 1},
    {"settings make no steps", {kLine, "slide TrackBar1 9\nselect ColorListBox1 clRed\nclick solid", "undo"}, -1, 0, 1},
    {"a second button pressed during a drag belongs to it",
     {"down left 10 10\nmove 60 60\ndown right 60 60\nmove 90 20\nup right 90 20\nmove 100 100\nup left 100 100",
      "undo"},
     -1, 0, 1},
    {"the oldest steps go when the bound is reached",
     {kLine, kRect, kEllipse, kStroke, "undo", "undo", "undo", "undo"}, 0, 0, 3, {3, std::size_t{64} << 20}},
    {"a byte bound that holds one full-picture step",
     {"click zmaz", kLine, "click zmaz", "undo", "undo"}, 1, 0, 1, {100, 608 * 496 * 4}},
};

// GoogleTest finds this by the argument's namespace and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

class HistorySequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(HistorySequence, PictureAndStepsAfterTheLastAction) {
  const Sequence& sequence = GetParam();
  WindowHistory h(sequence.limits);
  h.Play(kWhitePen);
  graphics::TBitmap start;
  // Picture() returns a reference to the live bitmap, which later actions change, so each state to
  // compare with is kept in a bitmap of its own.
  start.Assign(h.Picture());
  std::vector<graphics::TBitmap> after(sequence.actions.size());
  for (std::size_t i = 0; i < sequence.actions.size(); ++i) {
    const std::string& action = sequence.actions[i];
    if (action == "undo") {
      // The result is ignored on purpose: some rows undo or redo with nothing left and expect the
      // picture and the counts to stay as they are.
      h.History().Undo();
    } else if (action == "redo") {
      h.History().Redo();
    } else {
      h.Play(action);
    }
    after[i].Assign(h.Picture());
  }
  // Comparing with a state from the same run needs no stored reference image. For "undo twice,
  // redo once" shows is 1, so the picture must equal the one after the second drag.
  const graphics::TBitmap& expected = sequence.shows < 0 ? start : after[static_cast<std::size_t>(sequence.shows)];
  EXPECT_TRUE(SamePixels(h.Picture(), expected));
  EXPECT_EQ(h.History().UndoCount(), sequence.undoSteps);
  EXPECT_EQ(h.History().RedoCount(), sequence.redoSteps);
}

INSTANTIATE_TEST_SUITE_P(Steps, HistorySequence, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                           std::string name = info.param.name;
                           // GoogleTest allows only letters, digits and underscores here and needs
                           // unique names: "drag then undo" becomes "drag_then_undo". Two rows
                           // whose names differ only in punctuation would collide.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(HistoryRecorder, DragEndsAtTheReleaseOfTheButtonThatStartedIt) {
  WindowHistory h;
  h.Play(kWhitePen);
  // The right button goes down and up inside the left button's drag. Its release must neither end
  // the drag nor record a step.
  h.Play("down left 10 10\nmove 60 60\ndown right 60 60\nup right 60 60\nmove 80 30");
  EXPECT_TRUE(h.recorder->DragInProgress());
  EXPECT_EQ(h.History().UndoCount(), 0u);
  h.Play("up left 80 30");
  EXPECT_FALSE(h.recorder->DragInProgress());
  EXPECT_EQ(h.History().UndoCount(), 1u);
}

TEST(HistoryRecorder, UndoChangesOnlyThePicture) {
  WindowHistory h;
  // All these settings change after the rectangle is drawn, so an undo that brought back more than
  // pixels would show in one of the checks below.
  h.Play(std::string(kWhitePen) + kRect + "slide TrackBar1 12\nselect ColorListBox2 clRed\nclick horizontal\nclick pero");
  const graphics::TCanvas& canvas = h.window->Image1->Canvas();
  // Pen and brush are held as objects, not references; a reference would follow the canvas and
  // compare it with itself.
  const graphics::TPen pen = canvas.Pen;
  const graphics::TBrush brush = canvas.Brush;
  ASSERT_TRUE(h.History().Undo());
  EXPECT_EQ(canvas.Pen.Width(), pen.Width());
  EXPECT_EQ(canvas.Pen.Color(), pen.Color());
  EXPECT_EQ(canvas.Brush.Color(), brush.Color());
  EXPECT_EQ(canvas.Brush.Style(), brush.Style());
  EXPECT_EQ(platno::rezim, platno::rePero);
  EXPECT_EQ(h.window->TrackBar1->Position(), 12);
  EXPECT_TRUE(h.window->pero->Down());
  EXPECT_TRUE(h.window->horizontal->Checked());
}

// A step holds the changed rectangle only: a small shape costs far less than the picture.
TEST(HistoryRecorder, StepKeepsOnlyTheChangedRectangle) {
  WindowHistory h;
  h.Play(std::string(kWhitePen) + "click obdlznik\ndown left 10 10\nmove 30 20\nup left 30 20");
  ASSERT_EQ(h.History().UndoCount(), 1u);
  // The rectangle with its 3-pixel pen spreads one pixel around 20 x 10.
  EXPECT_GT(h.History().Bytes(), 0u);
  // The bound leaves two pixels on each side of the 20 x 10 shape: 24 x 14 pixels of 4 bytes, 1344
  // bytes at most.
  EXPECT_LE(h.History().Bytes(), 24u * 14u * 4u);
  const std::size_t shapeBytes = h.History().Bytes();
  h.Play("click zmaz");
  // A clear costs exactly the whole picture, 1206272 bytes, and the default limits leave room for
  // the earlier step beside it.
  EXPECT_EQ(h.History().Bytes(), shapeBytes + 608u * 496u * 4u);
}

}  // namespace
}  // namespace documenttest
