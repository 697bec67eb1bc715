/*
 * Starts a label with clNone and its parent colour on.
 */
#include "ui/Label.h"

namespace ui {

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  SetColor(graphics::clNone);
  SetParentColor(true);
}

}  // namespace ui
