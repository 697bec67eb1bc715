/*
 * Keeps a position within Min and Max and turns mouse and keyboard input into moves of it. Paging,
 * line steps, Home, End and thumb drags all go through MoveTo, which clamps, then tells the peer
 * and raises OnChange only on a real change.
 */
#include "ui/TrackBar.h"

#include <algorithm>

namespace ui {

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 100, 25);
}

void TTrackBar::SetMin(int min) {
  min_ = min;
  KeepRangeValid();
}

void TTrackBar::SetMax(int max) {
  max_ = max;
  KeepRangeValid();
}

// Settles the stored range and position by plain assignment, so loading raises no OnChange.
void TTrackBar::Loaded() {
  if (min_ > max_) min_ = max_;
  position_ = Clamped(position_);
}

void TTrackBar::KeepRangeValid() {
  if (IsLoading()) return;  // Min and Max come one by one; Loaded settles them
  if (min_ > max_) min_ = max_;
  NotifyPeer(Change::State);
  // A narrower range can move the position: at 8, setting Max to 5 moves it to 5 and raises
  // OnChange.
  MoveTo(position_);
}

int TTrackBar::Clamped(int value) const {
  // std::clamp is undefined when its low bound exceeds the high one, which can happen while
  // loading; with Min 10 and Max 5 the result is 5.
  return std::clamp(value, std::min(min_, max_), max_);
}

void TTrackBar::MoveTo(int value) {
  int clamped = Clamped(value);
  if (clamped == position_) return;
  position_ = clamped;
  NotifyPeer(Change::State);
  Raise(OnChange);
}

void TTrackBar::UserMouseDown(TMouseButton button, TrackPart part) {
  if (button != mbLeft) return;
  switch (part) {
    // Pressing the thumb moves nothing; it only lets later moves through until the left button is
    // released.
    case TrackPart::Thumb: thumbHeld_ = true; break;
    case TrackPart::ChannelBefore: MoveTo(position_ - PageSize()); break;
    case TrackPart::ChannelAfter: MoveTo(position_ + PageSize()); break;
    case TrackPart::Elsewhere: break;
  }
}

void TTrackBar::UserMouseMove(int value) {
  if (thumbHeld_) MoveTo(value);
}

void TTrackBar::UserMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) thumbHeld_ = false;
  Raise(OnMouseUp, button, shift, x, y);
}

void TTrackBar::UserKeyDown(Key key) {
  switch (key) {
    case key::Left: case key::Up: MoveTo(position_ - LineSize()); break;
    case key::Right: case key::Down: MoveTo(position_ + LineSize()); break;
    case key::PageUp: MoveTo(position_ - PageSize()); break;
    case key::PageDown: MoveTo(position_ + PageSize()); break;
    case key::Home: MoveTo(min_); break;
    case key::End: MoveTo(max_); break;
    default: break;
  }
}

}  // namespace ui
