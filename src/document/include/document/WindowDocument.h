#pragma once
// Everything that keeps one window's drawing, put together once for both programs: the
// history cut from the window's events, the commands, the recovery copy, the question before
// a window with unsaved changes closes, and the title that says which picture this is.
#include <functional>
#include <string>

#include "document/ChangeRecorder.h"
#include "document/PictureCommands.h"
#include "document/RecoveryKeeper.h"

namespace document {

inline const char* const kSaveChangesQuestion = "Uložiť zmeny v obrázku?";

// The question, with the file's name when the picture has one.
std::string SaveChangesQuestion(const std::string& fileName);

class WindowDocument {
 public:
  // recoveryFolder: where the recovery copy is kept (RecoveryFolder::DefaultLocation()).
  WindowDocument(ui::TImage& area, ui::TButton& clearButton, PlatformServices& platform,
                 const std::string& recoveryFolder);

  PictureCommands& Commands() { return commands_; }
  ChangeRecorder& Recorder() { return recorder_; }
  RecoveryKeeper& Recovery() { return recovery_; }

  // The window is on the screen: offers back a picture that an ended program left behind.
  void Started();

  // The window is about to close: asks about unsaved changes first, and saves when asked to.
  // True when it may close; the recovery copy has then gone.
  bool MayClose();

  // The title or what the commands can do may have changed.
  std::function<void()> OnStateChange;

 private:
  void StateChanged();

  ChangeRecorder recorder_;
  PlatformServices& platform_;
  PictureCommands commands_;
  RecoveryKeeper recovery_;
};

}  // namespace document
