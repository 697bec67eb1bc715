#pragma once
// TImage: the drawing area. It shows its picture unscaled at its top-left corner.
//
// The picture is created at the first use of Canvas(), at the control's Width x Height,
// black, and is never resized or replaced; until then Picture() is empty. Every change the
// canvas reports goes to the peer as InvalidateRect.
//
// Mouse delivery. X and Y are in the image's pixels and may lie outside it, also negative.
// The back end reports presses over the image, and while the image holds the capture every
// press, move and release wherever they happen; otherwise moves and releases with `over`
// telling whether the pointer is over the image.
//
//   event                                  | capture                     | raises
//   ---------------------------------------+-----------------------------+------------
//   press of any button                    | starts (peer captures)      | OnMouseDown
//   move, capture held                     | -                           | OnMouseMove
//   move over the image, no capture        | -                           | OnMouseMove
//   move off the image, no capture         | -                           | -
//   release, capture held                  | ends when no button is held | OnMouseUp
//   release over the image, no capture     | -                           | OnMouseUp
//   release off the image, no capture      | -                           | -
//
// Every press of a double click is a press. A drag with any button captures, so a release
// always reaches OnMouseUp, wherever it happens.
#include <cstdint>
#include <memory>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "ui/Control.h"

namespace ui {

class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner) : TControl(owner) {}
  ~TImage() override;
  std::string_view ClassName() const override { return "TImage"; }

  graphics::TBitmap& Picture() { return picture_; }
  graphics::TCanvas& Canvas();

  bool MouseCaptured() const { return heldButtons_ != 0; }

  void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void UserMouseMove(TShiftState shift, int x, int y, bool overControl);
  void UserMouseUp(TMouseButton button, TShiftState shift, int x, int y, bool overControl);
  // The buttons held count as released, without any event.
  void UserCaptureLost() override;

 private:
  void SetCapture(bool capture);

  graphics::TBitmap picture_;
  std::unique_ptr<graphics::TCanvas> canvas_;
  std::uint32_t heldButtons_ = 0;  // one bit per TMouseButton pressed during this capture
};

}  // namespace ui
