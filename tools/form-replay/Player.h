#pragma once
// Plays script actions on a form through the controls' user entry points, as a back end
// would deliver them: clicks, selections, slider moves, and mouse presses, moves and
// releases at points of the drawing area.
#include <cstdint>
#include <vector>

#include "Script.h"
#include "ui/Form.h"
#include "ui/Image.h"

namespace formreplay {

class Player {
 public:
  Player(ui::TForm& form, ui::TImage& drawingArea) : form_(form), drawingArea_(drawingArea) {}

  // Throws ScriptError for a control the form does not have or an action it does not take.
  void Play(const Action& action);
  void Play(const std::vector<Action>& actions);

 private:
  void Click(const Action& action);
  void Select(const Action& action);
  void Slide(const Action& action);
  void Down(const Action& action);
  void Move(const Action& action);
  void Up(const Action& action);

  template <class C>
  C& Control(const Action& action, const char* kind);
  bool OverDrawingArea(std::int32_t x, std::int32_t y) const;
  ui::TShiftState HeldButtons() const { return held_; }

  ui::TForm& form_;
  ui::TImage& drawingArea_;
  ui::TShiftState held_ = 0;  // ssLeft, ssRight, ssMiddle of the buttons held
};

}  // namespace formreplay
