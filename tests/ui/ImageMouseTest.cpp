// Mouse delivery to the drawing area: which presses, moves and releases reach the
// handlers, and when the pointer is captured.
#include <gtest/gtest.h>

#include "Recording.h"
#include "ui/Image.h"

namespace {

using ui::TMouseButton;

// Each kind stands for one User* entry point of TImage, chosen in DrawingArea::Play.
enum class Kind { Down, Move, Up };

// One pointer event. Coordinates are relative to the drawing area, so with its 608 x 496 size the
// point 608,496 lies just past the lower right corner. Play ignores button for a Move and over for
// a Down.
struct MouseStep {
  Kind kind;
  int x, y;
  // Stated by the caller and not worked out from x and y, so a step has to keep the two in
  // agreement itself.
  bool over;  // the pointer is over the drawing area
  TMouseButton button = ui::mbLeft;
};

// The expected log holds entries such as "Down 0 10,10", where 0 is the numeric value of the
// button; a Move entry has no button number. In captureCalls true is a request for the pointer and
// false gives it back, in call order.
struct DeliveryCase {
  const char* name;
  std::vector<MouseStep> steps;
  std::vector<std::string> delivered;
  std::vector<bool> captureCalls;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const DeliveryCase& c, std::ostream* os) { *os << c.name; }

class DrawingArea {
 public:
  // The handlers keep a pointer to log, so a DrawingArea must stay where it was built and not be
  // copied.
  DrawingArea() {
    image.SetBounds(296, 24, 608, 496);
    image.SetPeer(&peer);
    image.OnMouseDown = log.Mouse("Down");
    image.OnMouseMove = log.Move("Move");
    image.OnMouseUp = log.Mouse("Up");
  }
  // Detaching first keeps the image's own destruction from adding calls to the peer.
  ~DrawingArea() { image.SetPeer(nullptr); }

  void Play(const MouseStep& s) {
    switch (s.kind) {
      case Kind::Down: image.UserMouseDown(s.button, 0, s.x, s.y); break;
      case Kind::Move: image.UserMouseMove(0, s.x, s.y, s.over); break;
      case Kind::Up: image.UserMouseUp(s.button, 0, s.x, s.y, s.over); break;
    }
  }

  // Declared before image, so it is destroyed after it and the image never holds a pointer to a
  // dead peer.
  uitest::RecordingPeer peer;
  ui::TImage image{nullptr};
  uitest::EventLog log;
};

class MouseDelivery : public testing::TestWithParam<DeliveryCase> {};

// The last check applies to each row: a new case must release whatever it presses, or it fails
// even if its lists match.
TEST_P(MouseDelivery, HandlersReachedAndCapture) {
  DrawingArea area;
  for (const auto& s : GetParam().steps) area.Play(s);
  EXPECT_EQ(area.log.entries, GetParam().delivered);
  EXPECT_EQ(area.peer.captureCalls, GetParam().captureCalls);
  EXPECT_FALSE(area.image.MouseCaptured());
}

// Without capture, moves and releases count only over the area; with it they arrive from anywhere.
// In the two-button case the left press captures, the right press adds no second request, the
// right release at 700,20 keeps the pointer, and only the left release gives it back, hence just
// {true, false}. A release of a button that was not held is still delivered during a drag ("Up 2
// -1,5") but leaves the capture alone.
const DeliveryCase kDeliveryCases[] = {
    {"MoveOverWithNoButton", {{Kind::Move, 5, 6, true}}, {"Move 5,6"}, {}},
    {"MoveOffWithNoCapture", {{Kind::Move, 700, 6, false}}, {}, {}},
    {"ReleaseOffWithNoCapture", {{Kind::Up, -1, -1, false}}, {}, {}},
    {"ReleaseOverWithNoCapture", {{Kind::Up, 3, 4, true, ui::mbRight}}, {"Up 1 3,4"}, {}},
    {"LeftDragLeavesTheAreaAndComesBack",
     {{Kind::Down, 10, 10, true}, {Kind::Move, -20, 600, false}, {Kind::Move, 15, 15, true}, {Kind::Up, 900, -3, false}},
     {"Down 0 10,10", "Move -20,600", "Move 15,15", "Up 0 900,-3"},
     {true, false}},
    {"RightDragReleasedOutsideStillEndsTheDrag",
     {{Kind::Down, 10, 10, true, ui::mbRight}, {Kind::Move, -5, 8, false}, {Kind::Up, -5, 8, false, ui::mbRight}},
     {"Down 1 10,10", "Move -5,8", "Up 1 -5,8"},
     {true, false}},
    {"MiddleDragReleasedOutsideStillEndsTheDrag",
     {{Kind::Down, 1, 1, true, ui::mbMiddle}, {Kind::Up, 608, 496, false, ui::mbMiddle}},
     {"Down 2 1,1", "Up 2 608,496"},
     {true, false}},
    {"AfterTheDragMovesOffTheAreaAreNotDelivered",
     {{Kind::Down, 1, 1, true, ui::mbRight}, {Kind::Up, 1, 1, true, ui::mbRight}, {Kind::Move, -9, -9, false}},
     {"Down 1 1,1", "Up 1 1,1"},
     {true, false}},
    {"SecondButtonDuringADragIsDeliveredAndCaptureLastsUntilBothAreUp",
     {{Kind::Down, 10, 10, true},
      {Kind::Down, 20, 20, true, ui::mbRight},
      {Kind::Up, 700, 20, false, ui::mbRight},
      {Kind::Move, 700, 30, false},
      {Kind::Up, 700, 30, false}},
     {"Down 0 10,10", "Down 1 20,20", "Up 1 700,20", "Move 700,30", "Up 0 700,30"},
     {true, false}},
    {"EveryPressOfADoubleClick",
     {{Kind::Down, 4, 4, true}, {Kind::Up, 4, 4, true}, {Kind::Down, 4, 4, true}, {Kind::Up, 4, 4, true}},
     {"Down 0 4,4", "Up 0 4,4", "Down 0 4,4", "Up 0 4,4"},
     {true, false, true, false}},
    {"ExtraButtonsPressToo",
     {{Kind::Down, 2, 3, true, ui::mbExtra1}, {Kind::Up, 2, 3, true, ui::mbExtra1}},
     {"Down 3 2,3", "Up 3 2,3"},
     {true, false}},
    {"ReleaseOfAButtonNotHeldKeepsTheCapture",
     {{Kind::Down, 5, 5, true}, {Kind::Up, -1, 5, false, ui::mbMiddle}, {Kind::Move, -2, 5, false}, {Kind::Up, -2, 5, false}},
     {"Down 0 5,5", "Up 2 -1,5", "Move -2,5", "Up 0 -2,5"},
     {true, false}},
};

// The case name becomes part of the test name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, MouseDelivery, testing::ValuesIn(kDeliveryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After the loss the control itself sends SetMouseCapture(false), and the later move and release
// off the area are dropped as if nothing had been pressed.
TEST(MouseDeliveryCapture, LostCaptureEndsTheDragWithoutEvents) {
  DrawingArea area;
  area.Play({Kind::Down, 1, 1, true});
  area.image.UserCaptureLost();
  area.Play({Kind::Move, -1, -1, false});
  area.Play({Kind::Up, -1, -1, false});
  EXPECT_EQ(area.log.entries, std::vector<std::string>{"Down 0 1,1"});
  EXPECT_EQ(area.peer.captureCalls, (std::vector<bool>{true, false}));
}

// The inner block ends the image while the peer is still alive. There is no SetPeer(nullptr) here
// because the destructor's own calls are what is being checked.
TEST(MouseDeliveryCapture, DestroyedWhileCapturingReleasesThePointer) {
  uitest::RecordingPeer peer;
  {
    ui::TImage image(nullptr);
    image.SetPeer(&peer);
    image.UserMouseDown(ui::mbLeft, 0, 0, 0);
  }
  EXPECT_EQ(peer.captureCalls, (std::vector<bool>{true, false}));
  EXPECT_TRUE(peer.destroyed);
}

// The throwing handler replaces the logging one, so only the release appears in the log. That
// release is off the area, and its arrival shows the capture outlived the exception, which went to
// the application's report instead of out of Play.
TEST(MouseDeliveryCapture, AnExceptionInAHandlerDoesNotLoseTheCaptureState) {
  // Declared before area, so the previous ui::Application comes back only after the image is gone.
  uitest::ScopedApplication scoped;
  DrawingArea area;
  area.image.OnMouseDown = [](ui::TObject*, TMouseButton, ui::TShiftState, int, int) {
    throw std::runtime_error("press failed");
  };
  area.Play({Kind::Down, 1, 1, true});
  area.Play({Kind::Up, -1, -1, false});
  EXPECT_EQ(area.log.entries, std::vector<std::string>{"Up 0 -1,-1"});
  EXPECT_EQ(scoped.headless->exceptionReports, std::vector<std::string>{"press failed"});
  EXPECT_FALSE(area.image.MouseCaptured());
}

}  // namespace
