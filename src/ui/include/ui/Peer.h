#pragma once
// The seam between a control model and its native counterpart in a back end.
//
// A back end creates one peer per control when the form gets its native window, hands it
// to the control with SetPeer and then calls the control's HandleCreated(). The model tells
// its peer what changed after each change; the peer reads the model's state to show it and
// calls the model's User... entry points for what the user did. The back end owns its peers
// and keeps each alive while its control lives; a control being destroyed calls
// ControlDestroyed() so that the peer stops using it.
#include "ui/Types.h"

namespace ui {

enum class Change {
  Bounds,
  Caption,
  State,  // checked, down (or drawn pressed), position, range, selection, entries
  Color,
  Font,
  Visible,
};

class ControlPeer {
 public:
  virtual ~ControlPeer();
  virtual void Changed(Change what) = 0;
  // A rectangle of a drawing area's picture changed, in the picture's pixels.
  virtual void InvalidateRect(const TRect& r) { (void)r; }
  // true: deliver every mouse event to this control until released; false: release.
  virtual void SetMouseCapture(bool capture) { (void)capture; }
  // The model moves the keyboard focus to this control (a radio button's arrow keys).
  virtual void TakeFocus() {}
  // The control is being destroyed; the peer must not call it any more.
  virtual void ControlDestroyed() {}
};

}  // namespace ui
