#include "document/WindowBackground.h"

#include "ui/Control.h"

namespace document {

bool IsOnBackground(const ui::TForm& window, int x, int y) {
  if (!window.ClientRect().Contains(x, y)) return false;
  for (const ui::TControl* control : window.Controls())
    if (control->Visible() && control->BoundsRect().Contains(x, y)) return false;
  return true;
}

}  // namespace document
