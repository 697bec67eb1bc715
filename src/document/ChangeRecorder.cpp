#include "document/ChangeRecorder.h"

namespace document {

ChangeRecorder::ChangeRecorder(ui::TImage& area, ui::TButton& clearButton, HistoryLimits limits)
    : area_(area), history_(std::make_unique<PictureHistory>(area.Canvas(), limits)) {
  graphics::TCanvas& canvas = area.Canvas();
  canvas.OnChange = [this, shown = canvas.OnChange](const graphics::TRect& r) {
    if (shown) shown(r);
    history_->NoteChange(r);
  };
  area.OnMouseDown = [this, handler = area.OnMouseDown](ui::TObject* sender, ui::TMouseButton button,
                                                          ui::TShiftState shift, int x, int y) {
    if (handler) handler(sender, button, shift, x, y);
    Pressed(button);
  };
  area.OnMouseUp = [this, handler = area.OnMouseUp](ui::TObject* sender, ui::TMouseButton button,
                                                      ui::TShiftState shift, int x, int y) {
    if (handler) handler(sender, button, shift, x, y);
    Released(button);
  };
  clearButton.OnClick = [this, handler = clearButton.OnClick](ui::TObject* sender) {
    if (handler) handler(sender);
    Cleared();
  };
}

bool ChangeRecorder::DragInProgress() const { return dragging_ && area_.MouseCaptured(); }

void ChangeRecorder::CloseOpenChange() {
  if (DragInProgress()) return;
  dragging_ = false;
  history_->Commit();
}

// Whatever changed before the drag (moves that went on drawing after a lost release) is a
// step of its own; a press of a second button belongs to the drag in progress.
void ChangeRecorder::Pressed(ui::TMouseButton button) {
  if (DragInProgress()) return;
  history_->Commit();
  dragging_ = true;
  dragButton_ = button;
}

void ChangeRecorder::Released(ui::TMouseButton button) {
  if (!dragging_ || button != dragButton_) return;
  dragging_ = false;
  history_->Commit();
}

// Clearing during a drag (the button pressed from the keyboard) belongs to the drag.
void ChangeRecorder::Cleared() {
  if (!DragInProgress()) history_->Commit();
}

}  // namespace document
