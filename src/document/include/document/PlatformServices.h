#pragma once
// What the commands need from the platform: its file dialogs, its PNG encoder, its clipboard
// and its message box.
#include <cstdint>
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

class PlatformServices : public ImageCodecs {
 public:

  // The file dialogs; nothing when the user cancels. suggested is the current file, if any.
  virtual std::optional<std::string> ChooseFileToOpen() = 0;
  virtual std::optional<SaveChoice> ChooseFileToSave(const std::string& suggested) = 0;

  virtual void PutOnClipboard(const graphics::TBitmap& picture) = 0;
  // The clipboard's image, cut to maxWidth x maxHeight; nothing when it holds no image. Bytes
  // of a picture format on the clipboard are read by DecodePicture, as files are.
  virtual std::optional<RasterImage> ClipboardImage(std::int32_t maxWidth, std::int32_t maxHeight) = 0;

  // A message box with an error, naming the file and the reason.
  virtual void ShowError(const std::string& message) = 0;
};

}  // namespace document
