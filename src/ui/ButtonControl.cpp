/*
 * Turns presses and releases into clicks: a press arms the control and the matching release fires
 * Click, while losing focus disarms both mouse and Space.
 */
#include "ui/ButtonControl.h"

namespace ui {

void ButtonControl::UserMouseDown(TMouseButton button) {
  if (button == mbLeft) mousePressed_ = true;
}

void ButtonControl::UserMouseUp(TMouseButton button, bool overButton) {
  if (button != mbLeft || !mousePressed_) return;
  // Disarmed before Click, so the flag is already clear whatever the handler does.
  mousePressed_ = false;
  if (overButton) Click();
}

void ButtonControl::UserKeyDown(Key key) {
  if (key == key::Space) spacePressed_ = true;
}

void ButtonControl::UserKeyUp(Key key) {
  if (key != key::Space || !spacePressed_) return;
  spacePressed_ = false;
  Click();
}

void ButtonControl::UserFocusLost() { mousePressed_ = spacePressed_ = false; }

}  // namespace ui
