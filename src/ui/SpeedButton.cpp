/*
 * Runs a button that can stay down within a group of the same parent and GroupIndex. A left press
 * starts tracking with the mouse captured, moves update the pressed look, and a release over the
 * button first settles down_ and then raises OnClick. Losing the capture ends tracking with no
 * click.
 */
#include "ui/SpeedButton.h"

#include "ui/WinControl.h"

namespace ui {

namespace {

// Calls f for each other button of button's group.
template <class F>
void ForEachGroupMate(TSpeedButton& button, F f) {
  if (button.GroupIndex() == 0 || !button.Parent()) return;
  for (TControl* c : button.Parent()->Controls()) {
    auto* mate = dynamic_cast<TSpeedButton*>(c);
    if (mate && mate != &button && mate->GroupIndex() == button.GroupIndex()) f(*mate);
  }
}

}  // namespace

TSpeedButton::~TSpeedButton() {
  if (tracking_) SetCapture(false);
}

void TSpeedButton::SetDown(bool down) {
  if (down == down_) return;
  if (IsLoading()) {
    down_ = down;  // GroupIndex may come later in the description; Loaded settles the group
    return;
  }
  // Outside a group a button cannot stay down, and in a group without allowAllUp_ the down button
  // goes up only when a mate goes down.
  if (down && groupIndex_ == 0) return;
  if (!down && groupIndex_ != 0 && !allowAllUp_) return;
  if (down) {
    PutDown();
  } else {
    down_ = false;
    NotifyPeer(Change::State);
  }
}

void TSpeedButton::Loaded() {
  if (!down_) return;
  if (groupIndex_ == 0) {
    down_ = false;
    return;
  }
  // If several mates were stored down, the first whose Loaded runs clears the rest, and their own
  // Loaded then returns early, leaving one down.
  ForEachGroupMate(*this, [](TSpeedButton& mate) { mate.down_ = false; });
}

void TSpeedButton::PutDown() {
  // Set before the mates are cleared, so the group is never without a down button while peers are
  // notified.
  down_ = true;
  NotifyPeer(Change::State);
  ForEachGroupMate(*this, [](TSpeedButton& mate) {
    if (!mate.down_) return;
    mate.down_ = false;
    mate.NotifyPeer(Change::State);
  });
}

void TSpeedButton::UserMouseDown(TMouseButton button, TShiftState shift) {
  if (button != mbLeft) return;
  if (shift & ssDouble) {
    UserDoubleClick();
  } else {
    BeginTracking();
  }
}

void TSpeedButton::UserMouseMove(bool over) {
  if (tracking_) SetDrawState(true, over);
}

void TSpeedButton::UserMouseUp(TMouseButton button, bool over) {
  if (button != mbLeft || !tracking_) return;
  SetCapture(false);
  if (over) ClickedUp();  // first, so that a button going down keeps its pressed face
  SetDrawState(false, false);
  if (over) Raise(OnClick);
}

// The second press of a double click raises OnClick at once unless the button was already down. It
// also starts tracking, so the release over the button raises OnClick again.
void TSpeedButton::UserDoubleClick() {
  bool wasDown = down_;
  BeginTracking();
  if (!wasDown) Raise(OnClick);
}

void TSpeedButton::UserCaptureLost() {
  if (!tracking_) return;
  SetCapture(false);
  SetDrawState(false, false);
}

void TSpeedButton::BeginTracking() {
  SetCapture(true);
  SetDrawState(true, true);
}

void TSpeedButton::SetCapture(bool capture) {
  if (Peer()) Peer()->SetMouseCapture(capture);
}

void TSpeedButton::ClickedUp() {
  if (groupIndex_ == 0) return;
  if (!down_) {
    PutDown();
  } else if (allowAllUp_) {
    down_ = false;
    NotifyPeer(Change::State);
  }
}

void TSpeedButton::SetDrawState(bool tracking, bool over) {
  bool drawnBefore = DrawnPressed();
  tracking_ = tracking;
  pointerOver_ = over;
  // The peer is told only when the look changes, so moves that stay inside the button cause no
  // redraw.
  if (DrawnPressed() != drawnBefore) NotifyPeer(Change::State);
}

}  // namespace ui
