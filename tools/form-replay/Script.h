#pragma once
// A form-replay script: one user action per line, '#' starts a comment.
//   click NAME              left click on a push, tool or radio button
//   select NAME CAPTION     the user selects the entry CAPTION of a colour list
//   slide NAME VALUE        the user moves a slider to VALUE
//   down BUTTON X Y         BUTTON (left, right, middle) pressed at (X, Y) of the drawing area
//   move X Y                the pointer moves to (X, Y)
//   up BUTTON X Y           BUTTON released at (X, Y)
//   resize W H              the user resizes the window's client area
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace formreplay {

struct Action {
  enum class Kind { Click, Select, Slide, Down, Move, Up, Resize };
  Kind kind = Kind::Click;
  int line = 0;
  std::string name;     // Click, Select, Slide
  std::string caption;  // Select
  ui::TMouseButton button = ui::mbLeft;  // Down, Up
  std::int32_t a = 0, b = 0;             // Slide: value; Down, Move, Up: X, Y; Resize: W, H
};

// A line that cannot be played: what() says why, Line() is its number.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, std::string_view problem);
  int Line() const { return line_; }

 private:
  int line_;
};

std::vector<Action> ParseScript(std::string_view text);

}  // namespace formreplay
