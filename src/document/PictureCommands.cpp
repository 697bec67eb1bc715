#include "document/PictureCommands.h"

#include <algorithm>
#include <cctype>

#include "document/PictureFiles.h"
#include "document/WindowCommands.h"

namespace document {

WindowCommands::~WindowCommands() = default;

std::optional<FileFormat> FormatOfName(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return FileFormat::Png;
  if (extension == "bmp") return FileFormat::Bmp;
  return std::nullopt;
}

PictureCommands::PictureCommands(ChangeRecorder& recorder, PlatformServices& platform)
    : recorder_(recorder), platform_(platform) {}

bool PictureCommands::Run(Command command) {
  if (recorder_.DragInProgress()) return false;
  recorder_.CloseOpenChange();
  switch (command) {
    case Command::Undo: recorder_.History().Undo(); break;
    case Command::Redo: recorder_.History().Redo(); break;
    case Command::Open: Open(); break;
    case Command::Save: Save(!current_); break;
    case Command::SaveAs: Save(true); break;
    case Command::Copy: platform_.PutOnClipboard(recorder_.Canvas().Bitmap()); break;
    case Command::Paste: Paste(); break;
  }
  return true;
}

bool PictureCommands::OpenFile(const std::string& path) {
  if (recorder_.DragInProgress()) return false;
  recorder_.CloseOpenChange();
  Load(path);
  return true;
}

void PictureCommands::Open() {
  if (const std::optional<std::string> path = platform_.ChooseFileToOpen()) Load(*path);
}

void PictureCommands::Load(const std::string& path) {
  const graphics::TBitmap& picture = recorder_.Canvas().Bitmap();
  const DecodeResult decoded = ReadPictureFile(path, platform_, picture.Width(), picture.Height());
  if (!decoded.problem.empty()) {
    platform_.ShowError(std::string(kOpenFailed) + ": " + path + ": " + decoded.problem);
    return;
  }
  Place(OnBlack(decoded.image, picture.Width(), picture.Height()));
  if (const auto format = FormatOfName(path)) current_ = SaveChoice{path, *format};
}

void PictureCommands::Save(bool askForName) {
  std::optional<SaveChoice> target = current_;
  if (askForName) target = platform_.ChooseFileToSave(current_ ? current_->path : std::string());
  if (!target) return;
  const std::string problem = WritePictureFile(target->path, target->format, recorder_.Canvas().Bitmap(), platform_);
  if (!problem.empty()) {
    platform_.ShowError(std::string(kSaveFailed) + ": " + target->path + ": " + problem);
    return;
  }
  current_ = target;
}

void PictureCommands::Paste() {
  const graphics::TBitmap& picture = recorder_.Canvas().Bitmap();
  const std::optional<RasterImage> image = platform_.ClipboardImage(picture.Width(), picture.Height());
  if (!image || image->width == 0 || image->height == 0) return;
  Place(AsBitmap(*image));
}

void PictureCommands::Place(const graphics::TBitmap& image) {
  recorder_.Canvas().Draw(0, 0, image);
  recorder_.History().Commit();
}

}  // namespace document
