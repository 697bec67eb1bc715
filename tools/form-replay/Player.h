#pragma once
// Plays user actions (UserActions.h) on a form through the controls' user entry points, as a
// back end would deliver them: clicks and keys on buttons, clicks, drags and keys on sliders
// and colour lists, and mouse presses, moves and releases on the drawing area. The driver of
// the models: form-replay's scripts and the input-rules table are played here.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Script.h"
#include "ui/ColorListBox.h"
#include "ui/Form.h"
#include "ui/Image.h"

namespace ui {
class ButtonControl;
class TSpeedButton;
class TTrackBar;
}  // namespace ui

namespace formreplay {

class Player {
 public:
  Player(ui::TForm& form, ui::TImage& drawingArea) : form_(form), drawingArea_(drawingArea) {}

  // How many rows of a colour list its view shows whole: a page for its page keys (1 unless
  // set). A row clicked is scrolled into view and the view follows the keys, as a native list.
  void ShowRows(const std::string& list, int rows) { views_[list].rowsShown = rows; }
  const ui::ListView& View(const std::string& list) { return views_[list]; }

  // Throws ScriptError for a control the form does not have or an action it does not take.
  void Play(const Action& action);
  void Play(const std::vector<Action>& actions);
  // Parses a line of a script and plays it; a line with a bad word is left out (from that
  // word on). Returns whether the whole line was played. For inputs no one checked (fuzzing).
  bool PlayIfValid(std::string_view line);

 private:
  void PlayDrawingArea(const Action& action);
  void PlayButton(ui::ButtonControl& button, const Action& action);
  void PlayToolButton(ui::TSpeedButton& button, const Action& action);
  void PlaySlider(ui::TTrackBar& slider, const Action& action);
  void PlayList(ui::TColorListBox& list, const Action& action);

  ui::TComponent& Named(const Action& action) const;
  [[noreturn]] static void NotTaken(const Action& action, const char* kind);
  bool OverDrawingArea(int x, int y) const;

  ui::TForm& form_;
  ui::TImage& drawingArea_;
  ui::TShiftState held_ = 0;  // ssLeft, ssRight, ssMiddle of the buttons held over the drawing area
  std::map<std::string, ui::ListView> views_;
};

}  // namespace formreplay
