#pragma once
// The base of the controls that have no window of their own and that the form paints and
// feeds with mouse input itself: the drawing area, the tool buttons and the headings.
// Mouse coordinates arrive in the form's client pixels.
#include "FormContext.h"
#include "Win32.h"
#include "ui/Control.h"
#include "ui/Peer.h"

namespace ui::win32 {

class PaintedControl : public ControlPeer {
 public:
  PaintedControl(FormContext& form, TControl& control) : form_(form), control_(&control) {}
  ~PaintedControl() override;

  // Paints the control's part of the form; update is the part that needs painting.
  virtual void Paint(HDC dc, const RECT& update) = 0;
  // The part of the form the control covers, for painting and for the mouse.
  virtual TRect Area() const { return control_->BoundsRect(); }
  // The part of Area() that Paint covers completely, which the form need not fill first.
  virtual TRect OpaqueArea() const { return {}; }
  bool Shown() const { return control_ && control_->Visible(); }
  const TControl* Model() const { return control_; }

  virtual bool TakesMouse() const { return false; }
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void MouseMove(TShiftState shift, int x, int y, bool over) { (void)shift, (void)x, (void)y, (void)over; }
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y, bool over) { (void)button, (void)shift, (void)x, (void)y, (void)over; }
  // Another window took the mouse capture that this control held: the model is told.
  void CaptureLost();

  // Any change repaints the area the control covered and the one it covers now.
  void Changed(Change what) override;
  // The form's window holds the mouse for this control while the model asks for it.
  void SetMouseCapture(bool capture) override;
  void ControlDestroyed() override { control_ = nullptr; }

 protected:
  void Repaint();

  FormContext& form_;
  TControl* control_;

 private:
  TRect shownArea_{};
};

}  // namespace ui::win32
