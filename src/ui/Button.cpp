/*
 * Gives a new button its defaults: a tab stop, 75 by 25.
 */
#include "ui/Button.h"

namespace ui {

TButton::TButton(TComponent* owner) : ButtonControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

}  // namespace ui
