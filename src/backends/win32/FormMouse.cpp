// The mouse over the form's own area: while a control holds the capture every message goes
// to it, with `over` telling whether the pointer is over it; otherwise each message goes
// to the control under the pointer, the one painted last winning.
#include "FormWindow.h"
#include "MouseInput.h"

namespace ui::win32 {

PaintedControl* FormWindow::ControlAt(int x, int y) const {
  for (auto it = painted_.rbegin(); it != painted_.rend(); ++it) {
    const auto& control = *it;
    if (control->Shown() && control->TakesMouse() && control->Area().Contains(x, y)) return control.get();
  }
  return nullptr;
}

void FormWindow::OnMouseButton(UINT msg, WPARAM wParam, int x, int y) {
  TShiftState shift = ShiftState(wParam);
  if (auto pressed = ButtonPress(msg, wParam)) {
    if (IsDoubleClick(msg)) shift |= ssDouble;
    PaintedControl* target = captureOwner_ ? captureOwner_ : ControlAt(x, y);
    if (target) target->MouseDown(*pressed, shift, x, y);
  } else if (auto released = ButtonRelease(msg, wParam)) {
    if (PaintedControl* owner = captureOwner_) {
      owner->MouseUp(*released, shift, x, y, owner->Area().Contains(x, y));
    } else if (PaintedControl* target = ControlAt(x, y)) {
      target->MouseUp(*released, shift, x, y, true);
    }
  }
}

void FormWindow::OnMouseMove(WPARAM wParam, int x, int y) {
  TShiftState shift = ShiftState(wParam);
  if (PaintedControl* owner = captureOwner_) {
    owner->MouseMove(shift, x, y, owner->Area().Contains(x, y));
  } else if (PaintedControl* target = ControlAt(x, y)) {
    target->MouseMove(shift, x, y, true);
  }
}

void FormWindow::CaptureMouse(PaintedControl* control, bool capture) {
  if (capture) {
    captureOwner_ = control;
    if (GetCapture() != hwnd_) SetCapture(hwnd_);
  } else if (captureOwner_ == control) {
    captureOwner_ = nullptr;  // first, so that the WM_CAPTURECHANGED that follows finds no owner
    if (GetCapture() == hwnd_) ReleaseCapture();
  }
}

void FormWindow::OnCaptureChanged(HWND newOwner) {
  if (newOwner == hwnd_ || !captureOwner_) return;
  PaintedControl* lost = captureOwner_;
  captureOwner_ = nullptr;
  lost->CaptureLost();
}

}  // namespace ui::win32
