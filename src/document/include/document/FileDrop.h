#pragma once
// Files dropped on the window: the first one dropped anywhere on it opens as Open opens a
// file once the user has chosen it (the same message box for a bad one). A drop while a drag
// in the drawing area is in progress does nothing, as Open does then.
#include "document/PictureCommands.h"
#include "ui/Form.h"

namespace document {

// Defined by the platform's library (document_qt or document_win32), as the window's
// commands are; the commands must live as long as the window's message loop runs. Returns
// false when the window has no native window yet.
bool AttachFileDrop(ui::TForm& window, PictureCommands& commands);

}  // namespace document
