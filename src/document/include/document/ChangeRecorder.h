#pragma once
// Cuts the changes of a window's picture into history steps, watching the window from outside:
// the drawing area's canvas reports every changed rectangle, the drawing area's mouse events
// tell where a drag begins and ends, and the clear button's click is a change of its own.
//
// One step per completed change: a drag, from the press to the release of the button that
// started it, whatever the tool; one click of the clear button; and whatever a command
// commits itself (an open, a paste). The window's own handlers still run first and unchanged.
#include <memory>

#include "document/PictureHistory.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace document {

class ChangeRecorder {
 public:
  // Chains onto area's OnMouseDown and OnMouseUp, its canvas's OnChange and clearButton's
  // OnClick; the handlers bound before stay and run first. The recorder must outlive the
  // window's events.
  ChangeRecorder(ui::TImage& area, ui::TButton& clearButton, HistoryLimits limits = {});

  PictureHistory& History() { return *history_; }
  graphics::TCanvas& Canvas() { return area_.Canvas(); }

  // A drag in the drawing area has started and its button is still held.
  bool DragInProgress() const;

  // Ends a change whose end the recorder could not see (a drag whose release never came
  // because the platform took the mouse away) as a step; commands call it before they act.
  void CloseOpenChange();

 private:
  void Pressed(ui::TMouseButton button);
  void Released(ui::TMouseButton button);
  void Cleared();

  ui::TImage& area_;
  std::unique_ptr<PictureHistory> history_;
  bool dragging_ = false;
  ui::TMouseButton dragButton_ = ui::mbLeft;
};

}  // namespace document
