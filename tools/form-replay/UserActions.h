#pragma once
// The language of user actions that every driver plays: the controls' models (Player.h, for
// form-replay's scripts and the input-rules table), the real Qt window (tests/qt) and the
// Windows program through X input (tests/win32). It is parsed here, once; a driver only plays
// the parsed actions. One action per line, or several separated by '; ' (a ';' that ends a
// word); '#' starts a comment.
//   click NAME [BUTTON]             a click in the middle of a control
//   dclick NAME [X Y]               a left double click (in the middle without X Y)
//   press NAME X Y [BUTTON]         X, Y in the control's pixels; they may lie outside it
//   move NAME X Y
//   release NAME X Y [BUTTON]
//   key NAME KEY                    the focus to NAME, KEY pressed and released: Space, Return,
//                                   Left, Right, Up, Down, PageUp, PageDown, Home, End, a
//                                   letter A..Z, or ctrl+KEY
//   row LIST I [BUTTON]             a click on entry I of a colour list (drow: a double click)
//   select LIST CAPTION             the entry CAPTION of a colour list clicked
//   channel SLIDER V [BUTTON]       a click in the slider's channel at the place of value V
//   drag SLIDER V1 V2 ...           the thumb pressed at V1 and dragged a value at a time
//   slide SLIDER V                  the slider moved to V, however the driver moves it
//   resize W H                      the window's client area resized to W by H
// BUTTON is left (when left out), right or middle. The drawing area has short forms, the
// words form-replay's scripts were first written in:
//   down BUTTON X Y                 press Image1 X Y BUTTON
//   move X Y                        move Image1 X Y
//   up BUTTON X Y                   release Image1 X Y BUTTON
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Keys.h"
#include "ui/Types.h"

namespace useractions {

// The window's drawing area, which the short forms name.
inline constexpr std::string_view kDrawingArea = "Image1";

enum class Verb {
  Click,
  DoubleClick,
  Press,
  Move,
  Release,
  Key,
  Row,
  DoubleRow,
  Select,
  Channel,
  Drag,
  Slide,
  Resize
};

struct Point {
  int x, y;
};

struct KeyPress {
  ui::Key key = 0;
  bool ctrl = false;
};

struct UserAction {
  Verb verb = Verb::Click;
  int line = 0;         // of the script, counted from 1
  std::string control;  // empty for resize
  ui::TMouseButton button = ui::mbLeft;
  std::optional<Point> at;  // press, move, release; dclick when given
  KeyPress key;             // key
  std::string caption;      // select
  std::vector<int> values;  // row, drow: the entry; channel, slide: the value; drag: the values;
                            // resize: width and height
};

// An action that does not follow the language, or that a driver cannot play: what() says what
// is wrong, with the word quoted (text/QuotedWord.h), Line() is its line in the script.
class ActionError : public std::invalid_argument {
 public:
  ActionError(int line, const std::string& problem) : std::invalid_argument(problem), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

std::vector<UserAction> ParseUserActions(std::string_view text);

}  // namespace useractions
