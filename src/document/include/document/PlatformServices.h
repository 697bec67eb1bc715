#pragma once
// What the commands need from the platform: its file dialogs, its PNG encoder, its clipboard
// and its message box.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/RasterImage.h"

namespace document {

enum class FileFormat { Png, Bmp };

struct SaveChoice {
  std::string path;  // UTF-8, with the format's extension
  FileFormat format;
};

struct EncodeResult {
  std::vector<std::uint8_t> bytes;
  std::string problem;  // empty when encoded
};

// The image format that plain C++ does not write here. (Reading is our own: PictureDecoding.h.)
class ImageCodecs {
 public:
  virtual ~ImageCodecs();
  virtual EncodeResult EncodePng(const graphics::TBitmap& picture) = 0;
};

// The answers to the question asked before a window with unsaved changes closes.
enum class CloseAnswer { Save, Discard, Cancel };

// The questions' buttons; "&" marks the letter that Alt takes.
inline const char* const kSaveButton = "Uložiť";
inline const char* const kDiscardButton = "&Neuložiť";
inline const char* const kCancelButton = "Zrušiť";
inline const char* const kYesButton = "Áno";
inline const char* const kNoButton = "Nie";

class PlatformServices : public ImageCodecs {
 public:
  // The file dialogs; nothing when the user cancels. suggested is the current file, or a
  // folder (ending in a path separator) to start in, or empty.
  virtual std::optional<std::string> ChooseFileToOpen() = 0;
  virtual std::optional<SaveChoice> ChooseFileToSave(const std::string& suggested) = 0;

  virtual void PutOnClipboard(const graphics::TBitmap& picture) = 0;
  // The clipboard's image, cut to maxWidth x maxHeight; nothing when it holds no image. Bytes
  // of a picture format on the clipboard are read by DecodePicture, as files are.
  virtual std::optional<RasterImage> ClipboardImage(std::int32_t maxWidth, std::int32_t maxHeight) = 0;

  virtual bool ClipboardHasImage() = 0;

  // A message box with an error, naming the file and the reason.
  virtual void ShowError(const std::string& message) = 0;

  // "Uložiť" (the default), "Neuložiť", "Zrušiť" (also Escape and the box's close button).
  virtual CloseAnswer AskToSaveChanges(const std::string& question) = 0;
  // "Áno" (the default) or "Nie" (also Escape).
  virtual bool AskYesNo(const std::string& question) = 0;

  // Runs job once on the window's thread, about milliseconds from now, while the window lives.
  virtual void CallLater(int milliseconds, std::function<void()> job) = 0;

  // Runs work on a thread of its own and returns when it is done. Meanwhile the window goes on
  // painting itself and shows that it is busy; what the user types or clicks waits until then.
  virtual void RunWhileBusy(const std::function<void()>& work) = 0;
};

}  // namespace document
