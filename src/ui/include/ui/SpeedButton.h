#pragma once
// TSpeedButton: a tool button drawn by its parent. It never takes the keyboard focus.
//
// The buttons with the same parent and the same GroupIndex (not 0) form a group in which at
// most one is Down. Only the left mouse button acts:
//
//   user action                          | face              | Down                     | OnClick
//   -------------------------------------+-------------------+--------------------------+--------
//   left press                           | pushed in         | -                        | -
//   move off / back on while held        | raised / pushed in| -                        | -
//   left release over the button         | as Down           | group: true, others up;  | once
//                                        |                   | AllowAllUp: toggles      |
//   left release off the button          | as Down           | -                        | -
//   capture lost while held              | as Down           | -                        | -
//   other buttons                        | -                 | -                        | -
//   second press of a double click       | pushed in         | -                        | once, only if not Down
//   (a left press with ssDouble, or UserDoubleClick; its release is an ordinary UserMouseUp)
//
// Mouse capture: a left press (the second of a double click too) asks the peer for the
// capture, so that the release reaches the button wherever it happens; the left release
// gives it back before OnClick runs.
//
// A button with GroupIndex 0 never stays down. Setting Down from code raises nothing; a
// button of a group that may not be all up cannot be put up from code while it is down.
// When loading ends, the button with Down becomes the pressed one of its group.
#include "ui/Control.h"

namespace ui {

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* owner) : TControl(owner) {}
  ~TSpeedButton() override;
  std::string_view ClassName() const override { return "TSpeedButton"; }
  const PropertyTable& Properties() const override;

  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
  bool Down() const { return down_; }
  void SetDown(bool down);

  // What the face shows now: pressed in while Down, or while a left press is held over it.
  bool DrawnPressed() const { return down_ || (tracking_ && pointerOver_); }

  // A press of button; shift says (ssDouble) whether it is the second press of a double click.
  void UserMouseDown(TMouseButton button, TShiftState shift = 0);
  void UserMouseMove(bool over);
  void UserMouseUp(TMouseButton button, bool over);
  void UserDoubleClick();
  // The held left button counts as released off the button.
  void UserCaptureLost() override;

 protected:
  void Loaded() override;

 private:
  void BeginTracking();
  void SetCapture(bool capture);
  // Becomes the group's pressed one (or toggles, with AllowAllUp) after a click.
  void ClickedUp();
  void PutDown();
  void SetDrawState(bool tracking, bool over);

  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
  bool tracking_ = false;  // a left press on the button is held
  bool pointerOver_ = false;
};

}  // namespace ui
