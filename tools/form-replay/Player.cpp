#include "Player.h"

#include <algorithm>

#include "text/QuotedWord.h"
#include "ui/Controls.h"

namespace formreplay {
namespace {

using useractions::Verb;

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

bool Inside(const ui::TControl& control, const useractions::Point& at) {
  return at.x >= 0 && at.y >= 0 && at.x < control.Width() && at.y < control.Height();
}

// Scrolls as little as shows row whole.
void ShowRow(ui::ListView& view, int row) {
  if (row < 0) return;
  if (row < view.topRow) view.topRow = row;
  if (row >= view.topRow + view.rowsShown) view.topRow = row - view.rowsShown + 1;
}

}  // namespace

void Player::Play(const std::vector<Action>& actions) {
  for (const Action& action : actions) Play(action);
}

bool Player::PlayIfValid(std::string_view line) {
  try {
    Play(ParseScript(line));
    return true;
  } catch (const ScriptError&) {
    return false;
  }
}

// The models read no modifier keys: ctrl+KEY reaches them as KEY.
void Player::Play(const Action& action) {
  if (action.verb == Verb::Resize) return form_.UserResized(action.values[0], action.values[1]);
  ui::TComponent& component = Named(action);
  if (&component == &drawingArea_) return PlayDrawingArea(action);
  if (auto* button = dynamic_cast<ui::ButtonControl*>(&component)) return PlayButton(*button, action);
  if (auto* tool = dynamic_cast<ui::TSpeedButton*>(&component)) return PlayToolButton(*tool, action);
  if (auto* slider = dynamic_cast<ui::TTrackBar*>(&component)) return PlaySlider(*slider, action);
  if (auto* list = dynamic_cast<ui::TColorListBox*>(&component)) return PlayList(*list, action);
  throw ScriptError(action.line, text::QuotedWord(action.control) + " takes no input");
}

ui::TComponent& Player::Named(const Action& action) const {
  for (ui::TComponent* component : form_.Components())
    if (component->Name() == action.control) return *component;
  throw ScriptError(action.line, "no control " + text::QuotedWord(action.control));
}

void Player::NotTaken(const Action& action, const char* kind) {
  throw ScriptError(action.line, text::QuotedWord(action.control) + " is " + kind + ": it takes no such action");
}

bool Player::OverDrawingArea(int x, int y) const { return Inside(drawingArea_, {x, y}); }

// A press outside the drawing area lands elsewhere, unless the drawing area holds the
// capture; then it is delivered to the drawing area like every other mouse event.
void Player::PlayDrawingArea(const Action& action) {
  if (!action.at) NotTaken(action, "the drawing area");
  const auto [x, y] = *action.at;
  switch (action.verb) {
    case Verb::Press:
      held_ |= ButtonState(action.button);
      if (!OverDrawingArea(x, y) && !drawingArea_.MouseCaptured()) return;
      return drawingArea_.UserMouseDown(action.button, held_, x, y);
    case Verb::Move:
      return drawingArea_.UserMouseMove(held_, x, y, OverDrawingArea(x, y));
    case Verb::Release:
      held_ &= ~ButtonState(action.button);
      return drawingArea_.UserMouseUp(action.button, held_, x, y, OverDrawingArea(x, y));
    default:
      NotTaken(action, "the drawing area");
  }
}

void Player::PlayButton(ui::ButtonControl& button, const Action& action) {
  switch (action.verb) {
    case Verb::Click:
      button.UserMouseDown(action.button);
      return button.UserMouseUp(action.button, true);
    case Verb::DoubleClick:
      for (int i = 0; i < 2; ++i) {
        button.UserMouseDown(ui::mbLeft);
        button.UserMouseUp(ui::mbLeft, true);
      }
      return;
    case Verb::Press:
      return button.UserMouseDown(action.button);
    case Verb::Release:
      return button.UserMouseUp(action.button, Inside(button, *action.at));
    case Verb::Move:
      return;
    case Verb::Key:
      button.SetFocus();
      button.UserKeyDown(action.key.key);
      return button.UserKeyUp(action.key.key);
    default:
      NotTaken(action, "a button");
  }
}

// A tool button sees the press and the release over it.
void Player::PlayToolButton(ui::TSpeedButton& button, const Action& action) {
  if (action.verb != Verb::Click) NotTaken(action, "a tool button");
  button.UserMouseDown(action.button);
  button.UserMouseUp(action.button, true);
}

void Player::PlaySlider(ui::TTrackBar& slider, const Action& action) {
  switch (action.verb) {
    case Verb::Key:
      slider.SetFocus();
      return slider.UserKeyDown(action.key.key);
    case Verb::Slide:
      return slider.UserSetPosition(action.values.front());
    case Verb::Channel: {
      const int value = action.values.front();
      const auto part = value > slider.Position()   ? ui::TrackPart::ChannelAfter
                        : value < slider.Position() ? ui::TrackPart::ChannelBefore
                                                    : ui::TrackPart::Thumb;
      slider.UserMouseDown(action.button, part);
      return slider.UserMouseUp(action.button, 0, 0, 0);
    }
    case Verb::Drag: {
      // The pointer goes a value at a time; past the channel's ends it would only stay there.
      const auto inChannel = [&slider](int value) { return std::clamp(value, slider.Min(), slider.Max()); };
      slider.UserMouseDown(ui::mbLeft, ui::TrackPart::Thumb);
      int at = inChannel(action.values.front());
      for (int value : action.values)
        for (const int target = inChannel(value); at != target;) slider.UserMouseMove(at += target > at ? 1 : -1);
      return slider.UserMouseUp(ui::mbLeft, 0, 0, 0);
    }
    default:
      NotTaken(action, "a slider");
  }
}

void Player::PlayList(ui::TColorListBox& list, const Action& action) {
  ui::ListView& view = views_[list.Name()];
  int row = action.values.empty() ? -1 : action.values.front();
  switch (action.verb) {
    case Verb::Select:
      for (row = 0; row < list.ItemCount() && list.ItemCaption(row) != action.caption; ++row) {
      }
      if (row == list.ItemCount())
        throw ScriptError(action.line, text::QuotedWord(action.control) + " has no entry " + text::QuotedWord(action.caption));
      [[fallthrough]];
    case Verb::Row:
    case Verb::DoubleRow:
      if (row < 0 || row >= list.ItemCount())
        throw ScriptError(action.line, text::QuotedWord(action.control) + " has no row " + std::to_string(row));
      // A row shown not even in part is scrolled into view first.
      if (row < view.topRow || row > view.topRow + view.rowsShown) ShowRow(view, row);
      for (int i = 0; i < (action.verb == Verb::DoubleRow ? 2 : 1); ++i) {
        list.UserMouseDown(action.button, row);
        list.UserMouseUp(action.button, row);
      }
      return;
    case Verb::Key:
      list.SetFocus();
      list.UserKeyDown(action.key.key, view);
      return ShowRow(view, list.ItemIndex());
    default:
      NotTaken(action, "a colour list");
  }
}

}  // namespace formreplay
