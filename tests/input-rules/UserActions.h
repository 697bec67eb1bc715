#pragma once
// The language of user actions that the tests play through each driver: the controls' models
// (tests/platno) and the real Qt window (tests/qt). It is parsed here, once; a driver only
// plays the parsed actions. Actions are separated by ';':
//   click NAME [BUTTON]             a click in the middle of a control
//   dclick NAME [X Y]               a left double click (in the middle without X Y)
//   press NAME X Y [BUTTON]         X, Y in the control's pixels; they may lie outside it
//   move NAME X Y
//   release NAME X Y [BUTTON]
//   key NAME KEY                    the focus to NAME, KEY pressed and released: Space, Return,
//                                   Left, Right, Up, Down, PageUp, PageDown, Home, End, a
//                                   letter A..Z, or ctrl+KEY
//   row LIST I [BUTTON]             a click on entry I of a colour list (drow: a double click)
//   channel SLIDER V [BUTTON]       a click in the slider's channel at the place of value V
//   drag SLIDER V1 V2 ...           the thumb pressed at V1 and dragged a value at a time
// BUTTON is left (when left out), right or middle.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Keys.h"
#include "ui/Types.h"

namespace inputrules {

enum class Verb { Click, DoubleClick, Press, Move, Release, Key, Row, DoubleRow, Channel, Drag };

struct Point {
  int x, y;
};

struct KeyPress {
  ui::Key key = 0;
  bool ctrl = false;
};

struct UserAction {
  Verb verb = Verb::Click;
  std::string control;
  ui::TMouseButton button = ui::mbLeft;
  std::optional<Point> at;  // press, move, release; dclick when given
  KeyPress key;             // key
  std::vector<int> values;  // row and drow: the entry; channel: the value; drag: the values
};

// An action that does not follow the language: what() names it and says what is wrong.
class ActionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

std::vector<UserAction> ParseUserActions(std::string_view text);

}  // namespace inputrules
