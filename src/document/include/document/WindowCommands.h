#pragma once
// Gives a window the commands that keep its drawing: the history of its drawing area, the
// shortcuts (whichever control has the focus), the menu on the window's background, the file
// dialogs, image files and the clipboard. The window module knows nothing of it: everything
// is attached from outside, after the window and its native window exist.
#include <memory>

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Image.h"

namespace document {

class PictureCommands;

class WindowCommands {
 public:
  virtual ~WindowCommands();
  virtual PictureCommands& Commands() = 0;
};

// Defined by the platform's library (document_qt or document_win32). The result must live as
// long as the window's message loop runs.
std::unique_ptr<WindowCommands> AttachWindowCommands(ui::TForm& window, ui::TImage& drawingArea,
                                                     ui::TButton& clearButton);

}  // namespace document
