#include "document/PictureCommands.h"

#include <algorithm>
#include <cctype>

#include "document/BmpFormat.h"
#include "document/FileAccess.h"
#include "document/WindowCommands.h"

namespace document {

PlatformServices::~PlatformServices() = default;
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

void PictureCommands::Open() {
  const std::optional<std::string> path = platform_.ChooseFileToOpen();
  if (!path) return;
  const DecodeResult decoded = Decode(*path);
  if (!decoded.problem.empty()) {
    platform_.ShowError(std::string(kOpenFailed) + ": " + *path + ": " + decoded.problem);
    return;
  }
  const graphics::TBitmap& picture = recorder_.Canvas().Bitmap();
  Place(OnBlack(decoded.image, picture.Width(), picture.Height()));
  if (const auto format = FormatOfName(*path)) current_ = SaveChoice{*path, *format};
}

DecodeResult PictureCommands::Decode(const std::string& path) {
  const FileBytes file = ReadWholeFile(path);
  if (!file.problem.empty()) return {{}, file.problem};
  const graphics::TBitmap& picture = recorder_.Canvas().Bitmap();
  if (auto bmp = DecodeBmp(file.bytes, picture.Width(), picture.Height())) return std::move(*bmp);
  return platform_.DecodeImage(file.bytes, picture.Width(), picture.Height());
}

void PictureCommands::Save(bool askForName) {
  std::optional<SaveChoice> target = current_;
  if (askForName) target = platform_.ChooseFileToSave(current_ ? current_->path : std::string());
  if (!target) return;
  const graphics::TBitmap& picture = recorder_.Canvas().Bitmap();
  EncodeResult encoded;
  if (target->format == FileFormat::Bmp) {
    encoded.bytes = EncodeBmp(picture);
  } else {
    encoded = platform_.EncodePng(picture);
  }
  std::string problem = encoded.problem;
  if (problem.empty()) problem = ReplaceFile(target->path, encoded.bytes);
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
