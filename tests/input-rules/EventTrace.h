#pragma once
// Records every event the window's controls raise through their bindings, in order, and still
// runs the bound handler. Each entry is "Name.Event" with what the handler reads:
//   "TrackBar1.OnChange=6", "ColorListBox1.OnClick=clRed", "zmaz.OnClick",
//   "TrackBar1.OnMouseUp(left,10,20)", "Image1.OnMouseMove(11,20)".
#include <string>
#include <vector>

#include "platno/TPelunkaKresli.h"

namespace inputrules {

class EventTrace {
 public:
  // Wraps every event of the form's controls that has a handler bound.
  explicit EventTrace(platno::TPelunkaKresli& form);

  // The events recorded since the last call; the drawing area's moves only when asked for.
  std::vector<std::string> Take(bool withImageMoves = false);

  void Record(const ui::TObject* sender, const std::string& event);

 private:
  std::vector<std::string> events_;
};

// The caption of a colour's entry in the colour lists ("clRed"), or its number.
std::string ColorName(ui::TColor color);

}  // namespace inputrules
