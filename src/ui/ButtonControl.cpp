#include "ui/ButtonControl.h"

namespace ui {

void TButtonControl::UserMouseDown(TMouseButton button) {
  if (button == mbLeft) mousePressed_ = true;
}

void TButtonControl::UserMouseUp(TMouseButton button, bool overButton) {
  if (button != mbLeft || !mousePressed_) return;
  mousePressed_ = false;
  if (overButton) Click();
}

void TButtonControl::UserKeyDown(TKey key) {
  if (key == key::Space) spacePressed_ = true;
}

void TButtonControl::UserKeyUp(TKey key) {
  if (key != key::Space || !spacePressed_) return;
  spacePressed_ = false;
  Click();
}

void TButtonControl::UserFocusLost() { mousePressed_ = spacePressed_ = false; }

}  // namespace ui
