#pragma once
// The seam to a back end: Qt on Linux, Win32 on Windows, or the headless one of the tests and
// the replay tools. The program's start-up installs one (TApplication::SetBackend); nothing
// is chosen at link time.
//
// The back end translates, and decides nothing: native input becomes calls of the models'
// User... entry points, and the models' state becomes native widgets and pixels. Whether a
// handler runs, which control holds the mouse, the tab order and the layout of a colour
// list's rows are the models' rules, the same for every back end.
#include <string>

#include "ui/ExceptionReport.h"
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
  virtual void CreateNativeWindow(TForm& form) = 0;
  // Shows the main form and runs the message loop until it is closed or Quit() is called.
  virtual void Run(TForm& mainForm) = 0;
  // Ends the message loop at its next turn (the application was told to terminate).
  virtual void Quit() {}
  // Shows the report of an exception in a message box (its text: ExceptionReportText).
  // GoOnOrEnd: true, the user goes on; false, the user ends the program. Fatal: the only
  // choice is to close the box; the answer is false.
  virtual bool ShowException(ExceptionReport kind, const std::string& message) = 0;
  // The desktop's current colour of a system colour index, as $00BBGGRR.
  virtual TColor SystemColor(int index) = 0;
};

}  // namespace ui
