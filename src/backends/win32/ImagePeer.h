#pragma once
// The drawing area: shows the picture's pixels unscaled at the control's top-left corner,
// repainting only the rectangles the canvas reports, and passes the mouse to the model.
#include "PaintedControl.h"
#include "ui/Image.h"

namespace ui::win32 {

class ImagePeer : public PaintedControl {
 public:
  ImagePeer(FormContext& form, TImage& image) : PaintedControl(form, image), image_(image) {}

  void Paint(HDC dc, const RECT& update) override;
  TRect OpaqueArea() const override { return control_ ? PictureArea() : TRect{}; }
  void InvalidateRect(const TRect& pictureRect) override;

  bool TakesMouse() const override { return true; }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y, bool over) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y, bool over) override;

 private:
  // The part of the form where the picture shows: the control's bounds cut to the picture.
  TRect PictureArea() const;

  TImage& image_;
};

}  // namespace ui::win32
