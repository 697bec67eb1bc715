/*
 * Turns changes in the model into invalidated parts of the form, and passes capture requests to
 * the form.
 */
#include "PaintedControl.h"

namespace ui::win32 {

PaintedControl::~PaintedControl() {
  if (control_) control_->SetPeer(nullptr);
}

void PaintedControl::Changed(Change) { Repaint(); }

void PaintedControl::SetMouseCapture(bool capture) { form_.CaptureMouse(this, capture); }

void PaintedControl::CaptureLost() {
  if (control_) control_->UserCaptureLost();
}

void PaintedControl::Repaint() {
  if (!control_) return;
  // shownArea_ still holds the old place, so a moved control leaves nothing behind.
  form_.InvalidateClient(shownArea_);
  shownArea_ = Area();
  form_.InvalidateClient(shownArea_);
}

}  // namespace ui::win32
