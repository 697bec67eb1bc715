#include "document/PictureFiles.h"

#include <filesystem>
#include <system_error>

#include "document/BmpFormat.h"
#include "document/FileAccess.h"
#include "document/PictureDecoding.h"

namespace document {

ImageCodecs::~ImageCodecs() = default;

DecodeResult ReadPictureFile(const std::string& path, std::int32_t maxWidth, std::int32_t maxHeight) {
  std::error_code error;
  const std::uintmax_t size =
      std::filesystem::file_size(std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()), error);
  if (!error && size > kMaxFileBytes) return {{}, FileTooLargeForMemoryReason(size)};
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
  return WriteWholeFile(path, encoded.bytes);
}

}  // namespace document
