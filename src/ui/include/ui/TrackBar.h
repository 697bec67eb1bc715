#pragma once
// TTrackBar: a horizontal slider, minimum at the left, a tick at every value, arrow keys
// moving by LineSize() and Page Up/Down or a click in the channel by PageSize().
//
// Position always lies within Min..Max; a value outside is brought to the nearer end, and a
// Min above Max is made equal to Max. OnChange is raised once each time Position takes a new
// value, after Position holds it: when the user moves the slider, and when code sets
// Position, Min or Max after loading. Nothing is raised while loading, when Min and Max are
// stored as they come and only Position is brought into the range.
#include "ui/WinControl.h"

namespace ui {

class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* owner);
  std::string_view ClassName() const override { return "TTrackBar"; }
  const PropertyTable& Properties() const override;

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetMin(int min);
  void SetMax(int max);
  void SetPosition(int position) { MoveTo(position); }
  static constexpr int LineSize() { return 1; }
  static constexpr int PageSize() { return 2; }

  TNotifyEvent OnChange;

  // The user moved the thumb (drag, channel click, keys) to value.
  void UserSetPosition(int value) { MoveTo(value); }
  void UserMouseUp(TMouseButton button, TShiftState shift, int x, int y) { Raise(OnMouseUp, button, shift, x, y); }

 protected:
  void Loaded() override;

 private:
  void MoveTo(int value);
  void KeepRangeValid();
  int Clamped(int value) const;

  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
};

}  // namespace ui
