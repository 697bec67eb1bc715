/*
 * Looks controls up by name among the form's components and calls their user entry points, while
 * mouse actions go directly to the drawing area. held_ carries the pressed buttons from one action
 * to the next, so a script's actions must be played in order on one Player. An action that does
 * not fit the form throws ScriptError with the action's line number, and the effects of earlier
 * actions stay.
 */
#include "Player.h"

#include "text/QuotedWord.h"
#include "ui/Controls.h"

namespace formreplay {
namespace {

ui::TShiftState ButtonState(ui::TMouseButton button) {
  switch (button) {
    case ui::mbLeft:
      return ui::ssLeft;
    case ui::mbRight:
      return ui::ssRight;
    case ui::mbMiddle:
      return ui::ssMiddle;
    default:
      return 0;
  }
}

}  // namespace

void Player::Play(const std::vector<Action>& actions) {
  for (const Action& action : actions) Play(action);
}

void Player::Play(const Action& action) {
  switch (action.kind) {
    case Action::Kind::Click:
      return Click(action);
    case Action::Kind::Select:
      return Select(action);
    case Action::Kind::Slide:
      return Slide(action);
    case Action::Kind::Down:
      return Down(action);
    case Action::Kind::Move:
      return Move(action);
    case Action::Kind::Up:
      return Up(action);
    case Action::Kind::Resize:
      return form_.UserResized(action.a, action.b);
  }
}

template <class C>
C& Player::Control(const Action& action, const char* kind) {
  // The first component with the name decides: if it has the wrong type, the search ends with an
  // error instead of going on.
  for (ui::TComponent* component : form_.Components()) {
    if (component->Name() != action.name) continue;
    if (auto* control = dynamic_cast<C*>(component)) return *control;
    throw ScriptError(action.line, text::QuotedWord(action.name) + " is not " + kind);
  }
  throw ScriptError(action.line, "no control " + text::QuotedWord(action.name));
}

// A left click: push buttons and radio buttons report it whole; a tool button sees the
// press and the release over it.
void Player::Click(const Action& action) {
  for (ui::TComponent* component : form_.Components()) {
    if (component->Name() != action.name) continue;
    if (auto* button = dynamic_cast<ui::TButton*>(component)) return button->UserClick();
    if (auto* radio = dynamic_cast<ui::TRadioButton*>(component)) return radio->UserClick();
    if (auto* tool = dynamic_cast<ui::TSpeedButton*>(component)) {
      tool->UserMouseDown(ui::mbLeft);
      return tool->UserMouseUp(ui::mbLeft, true);
    }
    throw ScriptError(action.line, text::QuotedWord(action.name) + " is not a button");
  }
  throw ScriptError(action.line, "no control " + text::QuotedWord(action.name));
}

void Player::Select(const Action& action) {
  auto& list = Control<ui::TColorListBox>(action, "a colour list");
  for (int i = 0; i < list.ItemCount(); ++i) {
    // Captions must match exactly, and the first match is selected.
    if (list.ItemCaption(i) == action.caption) return list.UserSelect(i);
  }
  throw ScriptError(action.line, text::QuotedWord(action.name) + " has no entry " + text::QuotedWord(action.caption));
}

void Player::Slide(const Action& action) { Control<ui::TTrackBar>(action, "a slider").UserSetPosition(action.a); }

bool Player::OverDrawingArea(std::int32_t x, std::int32_t y) const {
  // Right and bottom edges are exclusive: with a width of 608, x = 607 is inside and 608 is not.
  return x >= 0 && y >= 0 && x < drawingArea_.Width() && y < drawingArea_.Height();
}

// A press outside the drawing area lands elsewhere, unless the drawing area holds the
// capture; then it is delivered to the drawing area like every other mouse event.
void Player::Down(const Action& action) {
  // Recorded before the early return, so a press that lands elsewhere still counts as held in
  // later moves. The state passed on includes the new button: left held, then right pressed, gives
  // ssLeft and ssRight together.
  held_ |= ButtonState(action.button);
  if (!OverDrawingArea(action.a, action.b) && !drawingArea_.MouseCaptured()) return;
  drawingArea_.UserMouseDown(action.button, HeldButtons(), action.a, action.b);
}

void Player::Move(const Action& action) {
  // Sent even when the point lies outside; the last argument tells the drawing area which case it
  // is.
  drawingArea_.UserMouseMove(HeldButtons(), action.a, action.b, OverDrawingArea(action.a, action.b));
}

void Player::Up(const Action& action) {
  // Cleared first, so the released button is missing from the state passed on.
  held_ &= ~ButtonState(action.button);
  drawingArea_.UserMouseUp(action.button, HeldButtons(), action.a, action.b, OverDrawingArea(action.a, action.b));
}

}  // namespace formreplay
