#include "document/PictureCommands.h"

#include <algorithm>
#include <cctype>

#include "document/FileAccess.h"
#include "document/PictureFiles.h"
#include "document/WindowCommands.h"
#include "document/WriteBack.h"

namespace document {

namespace {

std::size_t NameStart(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

WindowCommands::~WindowCommands() = default;

std::optional<FileFormat> FormatOfName(const std::string& path) {
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < NameStart(path)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return FileFormat::Png;
  if (extension == "bmp") return FileFormat::Bmp;
  return std::nullopt;
}

SaveChoice ChoiceOfName(const std::string& path, FileFormat chosenFilter) {
  if (const auto format = FormatOfName(path)) return {path, *format};
  return {path + (chosenFilter == FileFormat::Bmp ? ".bmp" : ".png"), chosenFilter};
}

PictureCommands::PictureCommands(ChangeRecorder& recorder, PlatformServices& platform)
    : recorder_(recorder), platform_(platform) {
  recorder_.History().OnStateChange = [this] { Notify(); };
}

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
  Notify();
  return true;
}

bool PictureCommands::OpenFile(const std::string& path) {
  if (recorder_.DragInProgress()) return false;
  recorder_.CloseOpenChange();
  Load(path);
  Notify();
  return true;
}

bool PictureCommands::SaveNow() {
  recorder_.CloseOpenChange();
  const bool saved = Save(!current_);
  Notify();
  return saved;
}

void PictureCommands::Restore(const graphics::TBitmap& picture) {
  recorder_.CloseOpenChange();
  current_.reset();
  shownPath_.clear();
  Place(picture);
  Notify();
}

bool PictureCommands::Available(Command command) {
  switch (command) {
    case Command::Undo: return recorder_.History().CanUndo();
    case Command::Redo: return recorder_.History().CanRedo();
    case Command::Paste: return platform_.ClipboardHasImage();
    default: return true;
  }
}

std::string PictureCommands::FileName() const { return shownPath_.substr(NameStart(shownPath_)); }

std::string PictureCommands::Title() const {
  std::string title = Changed() ? "*" : "";
  if (!shownPath_.empty()) title += FileName() + " – ";
  return title + kWindowCaption;
}

void PictureCommands::Open() {
  if (const std::optional<std::string> path = platform_.ChooseFileToOpen()) Load(*path);
}

// The opened file becomes the one Save writes only when writing it back loses nothing; else
// Save asks, starting in the file's folder.
void PictureCommands::Load(const std::string& path) {
  const graphics::TBitmap& picture = recorder_.Canvas().Bitmap();
  DecodeResult decoded;
  platform_.RunWhileBusy([&] { decoded = ReadPictureFile(path, picture.Width(), picture.Height()); });
  if (!decoded.problem.empty()) {
    platform_.ShowError(std::string(kOpenFailed) + ": " + path + ": " + decoded.problem);
    return;
  }
  Place(OnBlack(decoded.image, picture.Width(), picture.Height()));
  recorder_.History().MarkUnchanged();
  shownPath_ = path;
  current_.reset();
  dialogFolder_ = path.substr(0, NameStart(path));
  const auto format = FormatOfName(path);
  if (format && CanWriteBack(ReadFileHead(path, kWriteBackHeadBytes), picture.Width(), picture.Height()))
    current_ = SaveChoice{path, *format};
}

// Saving an unchanged picture to its own file again has nothing to write.
bool PictureCommands::Save(bool askForName) {
  if (!askForName && current_ && !Changed()) return true;
  std::optional<SaveChoice> target = current_;
  if (askForName) target = platform_.ChooseFileToSave(current_ ? current_->path : dialogFolder_);
  if (!target) return false;
  const std::string problem = WritePictureFile(target->path, target->format, recorder_.Canvas().Bitmap(), platform_);
  if (!problem.empty()) {
    platform_.ShowError(std::string(kSaveFailed) + ": " + target->path + ": " + problem);
    return false;
  }
  current_ = target;
  shownPath_ = target->path;
  recorder_.History().MarkUnchanged();
  return true;
}

void PictureCommands::Paste() {
  const graphics::TBitmap& picture = recorder_.Canvas().Bitmap();
  const std::optional<RasterImage> image = platform_.ClipboardImage(picture.Width(), picture.Height());
  if (!image || image->width == 0 || image->height == 0) return;
  Place(AsBitmap(*image));
}

void PictureCommands::Place(const graphics::TBitmap& image) {
  recorder_.Canvas().Draw(0, 0, image);
  // Committing at once makes the placed picture a single undo step.
  recorder_.History().Commit();
}

void PictureCommands::Notify() {
  if (OnStateChange) OnStateChange();
}

}  // namespace document
