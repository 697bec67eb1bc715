#pragma once
// What push buttons and radio buttons share: when the user has clicked one.
//
//   input, in order                                       | Click()
//   ------------------------------------------------------+--------
//   left press, left release over the button              | once
//   left press, left release off it                       | -
//   right or middle press and release                     | -
//   space bar pressed and released while it has the focus | once
//   Return, a letter, any other key                       | -
//   a press (mouse or space) and the focus lost before    | -
//   the release                                           |
//
// A double click's second press counts as a press: it is a second click.
#include "ui/Keys.h"
#include "ui/WinControl.h"

namespace ui {

class ButtonControl : public TWinControl {
 public:
  explicit ButtonControl(TComponent* owner) : TWinControl(owner) {}

  // Raw input from the back end, which lets its toolkit decide nothing.
  void UserMouseDown(TMouseButton button);
  void UserMouseUp(TMouseButton button, bool overButton);
  virtual void UserKeyDown(Key key);
  void UserKeyUp(Key key);
  void UserFocusLost();

 protected:
  // The user clicked the button.
  virtual void Click() = 0;

 private:
  bool mousePressed_ = false;
  bool spacePressed_ = false;
};

}  // namespace ui
