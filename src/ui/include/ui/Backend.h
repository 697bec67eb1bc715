#pragma once
// The seam to a platform back end (Qt on Linux, Win32 on Windows). The back end translates:
// native input into the models' User... entry points, and the models' state into native
// widgets and pixels. It never decides whether a handler runs.
//
// <windows.h> defines CreateWindow as a macro: a file that includes it undefines the macro
// before it names Backend::CreateWindow, and calls CreateWindowExW for the native function.
#include <memory>
#include <string>

#include "ui/Types.h"

namespace ui {

class TForm;

class Backend {
 public:
  virtual ~Backend();
  // Brings up the toolkit; throws BackendError("...") when there is no display.
  virtual void Initialize() = 0;
  // Creates the form's native window and a peer for every control, all hidden; sets each
  // control's peer (SetPeer) and then calls its HandleCreated(), the form's included.
  virtual void CreateWindow(TForm& form) = 0;
  // Shows the main form and runs the message loop until it is closed or Quit() is called.
  virtual void Run(TForm& mainForm) = 0;
  // Ends the message loop at its next turn (the application was told to terminate).
  virtual void Quit() {}
  // Shows the report of an exception in a message box; true: go on, false: end the program.
  virtual bool ShowException(const std::string& message) = 0;
  // The desktop's current colour of a system colour index, as $00BBGGRR.
  virtual TColor SystemColor(int index) = 0;
};

// Defined by the back-end library the program links (backend_qt or backend_win32), not by ui.
std::unique_ptr<Backend> CreatePlatformBackend();

}  // namespace ui
