#pragma once
// A tool button, drawn by the form as a raised push button, or pressed in while the model
// says so. Presses (a double click's second one with ssDouble), moves and releases go to the
// model, which asks for the mouse capture while its left button is held.
#include "PaintedControl.h"
#include "ui/SpeedButton.h"

namespace ui::win32 {

class SpeedButtonPeer : public PaintedControl {
 public:
  SpeedButtonPeer(FormContext& form, TSpeedButton& button) : PaintedControl(form, button), button_(button) {}

  void Paint(HDC dc, const RECT& update) override;

  bool TakesMouse() const override { return true; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y, bool over) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y, bool over) override;

 private:
  TSpeedButton& button_;
};

}  // namespace ui::win32
