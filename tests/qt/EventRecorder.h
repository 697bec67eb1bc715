#pragma once
// Records every event the window's controls raise through their bindings, in order, and
// still runs the bound handler. Each entry is "Name.Event" with what the handler reads:
//   "TrackBar1.OnChange=6", "ColorListBox1.OnClick=clRed",
//   "Image1.OnMouseDown(left,10,20)", "Image1.OnMouseMove(11,20)".
#include <QStringList>

#include "platno/TPelunkaKresli.h"

namespace kresbar_test {

class EventRecorder {
 public:
  // Wraps every event of the form's controls that has a handler bound.
  explicit EventRecorder(platno::TPelunkaKresli& form);

  // The events recorded since the last call; the drawing area's moves only when asked for.
  QStringList Take(bool withImageMoves = false);

  void Record(const ui::TObject* sender, const QString& event);

 private:
  QStringList events_;
};

}  // namespace kresbar_test
