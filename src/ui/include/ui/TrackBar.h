#pragma once
// TTrackBar: a horizontal slider, minimum at the left, a tick at every value, arrow keys
// moving by LineSize() and Page Up/Down or a click in the channel by PageSize().
//
// Position always lies within Min..Max; a value outside is brought to the nearer end, and a
// Min above Max is made equal to Max. OnChange is raised once each time Position takes a new
// value, after Position holds it: when the user moves the slider, and when code sets
// Position, Min or Max after loading. Nothing is raised while loading, when Min and Max are
// stored as they come and only Position is brought into the range.
//
// Raw input from the back end, and what it moves:
//
//   input                                          | Position
//   -----------------------------------------------+---------------------------------------
//   left press on the thumb, pointer moved         | follows the value under the pointer
//   left press in the channel before / after thumb | a page (2) down / up
//   right or middle press anywhere                 | - (no jump to the pointer)
//   Left, Up / Right, Down                         | a line (1) down / up
//   Page Up / Page Down                            | a page down / up
//   Home / End                                     | Min / Max
//   any release                                    | - (OnMouseUp with the button)
#include "ui/Keys.h"
#include "ui/WinControl.h"

namespace ui {

// Where on a slider a press landed, as the back end's geometry finds it.
enum class TrackPart { Thumb, ChannelBefore, ChannelAfter, Elsewhere };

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
  void UserMouseDown(TMouseButton button, TrackPart part);
  // The pointer moved to the place of value; moves the thumb only while it is held.
  void UserMouseMove(int value);
  void UserMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void UserKeyDown(Key key);
  bool ThumbHeld() const { return thumbHeld_; }

 protected:
  void Loaded() override;

 private:
  void MoveTo(int value);
  void KeepRangeValid();
  int Clamped(int value) const;

  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  bool thumbHeld_ = false;
};

}  // namespace ui
