#pragma once
// Creates the peer widget of every control of a form, as children of the form's window, in
// the order of the form's controls, and sets their stacking and their tab order.
#include "ui/Form.h"

class QWidget;

namespace ui::qt {

void CreatePeers(TForm& form, QWidget& window);

}  // namespace ui::qt
