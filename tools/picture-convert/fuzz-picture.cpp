// libFuzzer target over picture files: any bytes go through the decoder that Open and Paste
// use, with the program's picture size, without a fault (ASan and UBSan over the decoders and
// stb_image), and the result is either a reason and no pixels, or an image no larger than the
// picture with 0x00RRGGBB pixels. A PNG is tried a second time with its chunks' checksums
// made right, so that mutations reach the rows behind them.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include <zlib.h>

#include "document/PictureDecoding.h"
#include "document/PngFormat.h"

namespace {

constexpr std::int32_t kWidth = 608, kHeight = 496;

void Check(const document::DecodeResult& decoded) {
  const document::RasterImage& image = decoded.image;
  if (!decoded.problem.empty()) {
    if (!image.pixels.empty()) std::abort();
    return;
  }
  if (image.width <= 0 || image.height <= 0 || image.width > kWidth || image.height > kHeight ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    std::abort();
  for (graphics::Pixel pixel : image.pixels)
    if (pixel >> 24 != 0) std::abort();
}

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The same chunks with the checksums they should have.
std::vector<std::uint8_t> WithRightChecksums(std::span<const std::uint8_t> png) {
  std::vector<std::uint8_t> bytes(png.begin(), png.end());
  for (std::size_t at = 8; bytes.size() - at >= 12;) {
    const std::uint32_t length = BigEndian32(bytes, at);
    if (length > bytes.size() - at - 12) break;
    const auto checksum = static_cast<std::uint32_t>(crc32(0, bytes.data() + at + 4, length + 4));
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
    at += 12 + length;
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  Check(document::DecodePicture(bytes, kWidth, kHeight));
  if (document::LooksLikePng(bytes)) Check(document::DecodePicture(WithRightChecksums(bytes), kWidth, kHeight));
  return 0;
}
