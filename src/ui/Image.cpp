/*
 * Makes a drawing surface on first use and follows the mouse buttons held on the image. The first
 * press takes the peer's capture and the last release gives it back, so moves and releases outside
 * the image are still reported in between.
 */
#include "ui/Image.h"

namespace ui {

namespace {

std::uint32_t ButtonBit(TMouseButton button) { return 1u << static_cast<unsigned>(button); }

}  // namespace

TImage::~TImage() {
  if (MouseCaptured()) SetCapture(false);
}

graphics::TCanvas& TImage::Canvas() {
  if (!canvas_) {
    // The picture takes the control's size at this moment, on the first call only.
    picture_.SetSize(Width(), Height());
    canvas_ = std::make_unique<graphics::TCanvas>(picture_);
    canvas_->OnChange = [this](const TRect& r) {
      if (Peer()) Peer()->InvalidateRect(r);
    };
  }
  return *canvas_;
}

void TImage::UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!MouseCaptured()) SetCapture(true);
  heldButtons_ |= ButtonBit(button);
  Raise(OnMouseDown, button, shift, x, y);
}

void TImage::UserMouseMove(TShiftState shift, int x, int y, bool overControl) {
  if (MouseCaptured() || overControl) Raise(OnMouseMove, shift, x, y);
}

void TImage::UserMouseUp(TMouseButton button, TShiftState shift, int x, int y, bool overControl) {
  if (!MouseCaptured()) {
    if (overControl) Raise(OnMouseUp, button, shift, x, y);
    return;
  }
  heldButtons_ &= ~ButtonBit(button);
  if (!MouseCaptured()) SetCapture(false);
  // Raised after the button state and capture are settled, so the handler sees them as they are
  // after the release.
  Raise(OnMouseUp, button, shift, x, y);
}

void TImage::UserCaptureLost() {
  if (!MouseCaptured()) return;
  heldButtons_ = 0;
  SetCapture(false);
}

void TImage::SetCapture(bool capture) {
  if (Peer()) Peer()->SetMouseCapture(capture);
}

}  // namespace ui
