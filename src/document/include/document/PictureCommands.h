#pragma once
// The seven commands on the window's picture: undo, redo, open, save, save as, copy, paste.
// They change the picture only, never the pen, brush, tool or any control. None of them acts
// while a drag in the drawing area is in progress.
#include <optional>
#include <string>

#include "document/ChangeRecorder.h"
#include "document/CommandTable.h"
#include "document/PlatformServices.h"

namespace document {

// Messages shown to the user; the file and the reason follow after ": ".
inline const char* const kSaveFailed = "Obrázok sa nepodarilo uložiť";
inline const char* const kOpenFailed = "Obrázok sa nepodarilo otvoriť";

// The format a file name asks for by its extension (case ignored); nothing for another one.
std::optional<FileFormat> FormatOfName(const std::string& path);

class PictureCommands {
 public:
  PictureCommands(ChangeRecorder& recorder, PlatformServices& platform);

  // Runs the command; returns whether it ran (false during a drag).
  bool Run(Command command);

  // Opens the file as Open does once the user has chosen it (a file given on the command line
  // or dropped on the window); returns whether it ran (false during a drag).
  bool OpenFile(const std::string& path);

  // The file that Save writes without asking, once there is one.
  const std::optional<SaveChoice>& CurrentFile() const { return current_; }

 private:
  void Open();
  void Load(const std::string& path);
  void Save(bool askForName);
  void Paste();
  // Puts the image on the picture and makes it one step.
  void Place(const graphics::TBitmap& image);

  ChangeRecorder& recorder_;
  PlatformServices& platform_;
  std::optional<SaveChoice> current_;
};

}  // namespace document
