#include "document/PictureFiles.h"

#include "document/BmpFormat.h"
#include "document/FileAccess.h"
#include "document/PictureDecoding.h"

namespace document {

ImageCodecs::~ImageCodecs() = default;

DecodeResult ReadPictureFile(const std::string& path, ImageCodecs&, std::int32_t maxWidth, std::int32_t maxHeight) {
  const FileBytes file = ReadWholeFile(path);
  if (!file.problem.empty()) return {{}, file.problem};
  return DecodePicture(file.bytes, maxWidth, maxHeight);
}

std::string WritePictureFile(const std::string& path, FileFormat format, const graphics::TBitmap& picture,
                             ImageCodecs& codecs) {
  EncodeResult encoded;
  if (format == FileFormat::Bmp) {
    encoded.bytes = EncodeBmp(picture);
  } else {
    encoded = codecs.EncodePng(picture);
  }
  if (!encoded.problem.empty()) return encoded.problem;
  return ReplaceFile(path, encoded.bytes);
}

}  // namespace document
