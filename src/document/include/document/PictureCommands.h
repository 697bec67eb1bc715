#pragma once
// The seven commands on the window's picture: undo, redo, open, save, save as, copy, paste.
// They change the picture only, never the pen, brush, tool or any control. None of them acts
// while a drag in the drawing area is in progress.
//
// Save writes without asking only to a file that keeps everything of the picture and loses
// nothing of its own: one saved by the program, or one opened that is exactly such a file.
#include <functional>
#include <optional>
#include <string>

#include "document/ChangeRecorder.h"
#include "document/CommandTable.h"
#include "document/PlatformServices.h"

namespace document {

// Messages shown to the user; the file and the reason follow after ": ".
inline const char* const kSaveFailed = "Obrázok sa nepodarilo uložiť";
inline const char* const kOpenFailed = "Obrázok sa nepodarilo otvoriť";
inline const char* const kWindowCaption = "PelunkaKresli";

// The format a file name asks for by its extension (case ignored); nothing for another one.
std::optional<FileFormat> FormatOfName(const std::string& path);

// What a save dialog's answer means: the name's extension decides the format; a name without a
// known one takes the format of the filter chosen, and its extension.
SaveChoice ChoiceOfName(const std::string& path, FileFormat chosenFilter);

class PictureCommands {
 public:
  PictureCommands(ChangeRecorder& recorder, PlatformServices& platform);

  // Runs the command; returns whether it ran (false during a drag).
  bool Run(Command command);

  // Opens the file as Open does once the user has chosen it (a file given on the command line
  // or dropped on the window); returns whether it ran (false during a drag).
  bool OpenFile(const std::string& path);

  // Puts a picture kept elsewhere (a recovery copy) on the drawing area as one step: it has no
  // file, and it counts as changed.
  void Restore(const graphics::TBitmap& picture);

  // Whether the command would do something now (the menu greys the others).
  bool Available(Command command);

  // Whether the picture differs from the file last opened or saved (or the start picture).
  bool Changed() const { return recorder_.History().Changed(); }
  // The file that Save writes without asking, once there is one.
  const std::optional<SaveChoice>& CurrentFile() const { return current_; }
  // "PelunkaKresli"; with a file "NAME – PelunkaKresli"; a leading "*" while changed.
  std::string Title() const;
  // The file's name as the user knows it; empty when the picture has none.
  std::string FileName() const;

  // Saves as Save does; returns whether the picture is saved now.
  bool SaveNow();

  // After every change of the picture's state, its file or what the commands can do.
  std::function<void()> OnStateChange;

 private:
  void Open();
  void Load(const std::string& path);
  bool Save(bool askForName);
  void Paste();
  // Puts the image on the picture and makes it one step.
  void Place(const graphics::TBitmap& image);
  void Notify();

  ChangeRecorder& recorder_;
  PlatformServices& platform_;
  std::optional<SaveChoice> current_;
  std::string shownPath_;     // the file last opened or saved
  std::string dialogFolder_;  // where the save dialog starts when there is no current file
};

}  // namespace document
