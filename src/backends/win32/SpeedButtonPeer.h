#pragma once
// A tool button, drawn by the form as a raised push button, or pressed in while the model
// says so. A left press holds the mouse for the button until the left button is released,
// so that the model learns whether the release happened over it.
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
  void CaptureLost() override;

 private:
  TSpeedButton& button_;
};

}  // namespace ui::win32
