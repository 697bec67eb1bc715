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

void TTrackBar::Loaded() {
  if (min_ > max_) min_ = max_;
  position_ = Clamped(position_);
}

void TTrackBar::KeepRangeValid() {
  if (IsLoading()) return;  // Min and Max come one by one; Loaded settles them
  if (min_ > max_) min_ = max_;
  NotifyPeer(Change::State);
  MoveTo(position_);
}

int TTrackBar::Clamped(int value) const {
  return std::clamp(value, std::min(min_, max_), max_);
}

void TTrackBar::MoveTo(int value) {
  int clamped = Clamped(value);
  if (clamped == position_) return;
  position_ = clamped;
  NotifyPeer(Change::State);
  Raise(OnChange);
}

}  // namespace ui
