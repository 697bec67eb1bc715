#pragma once
// The window's own light blue background, where a right click opens the commands' menu: a
// point of the client area that no visible control covers. Decided here for both programs, on
// the controls' places in the model, whatever draws them.
#include "ui/Form.h"

namespace document {

bool IsOnBackground(const ui::TForm& window, int x, int y);

}  // namespace document
