/*
 * Converts pictures to and from BMP bytes. Encoding writes uncompressed 24-bit rows, bottom row
 * first. Decoding has three outcomes: nullopt for bytes that are not a BMP or use a variant not
 * read here, a result with a problem for a damaged or too large picture, and otherwise the image.
 * The pixel loop does no bounds checks of its own and relies on the header and size checks made
 * before it.
 */
#include "document/BmpFormat.h"

#include <algorithm>

namespace document {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
constexpr std::uint32_t kBitFields = 3;     // BI_BITFIELDS

// Writes the low byte first whatever the host's byte order, as BMP requires.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
// Does not check the length: the caller must have made sure that the bytes at this offset exist.
std::uint32_t Get16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) { return Get16(b, at) | (Get16(b, at + 2) << 16); }

// Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, so 16 bytes for 15 of colour.
std::uint64_t RowBytes(std::uint64_t width, std::uint32_t bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

DecodeResult Refused(std::string problem) { return {{}, std::move(problem)}; }

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const graphics::TBitmap& picture) {
  const auto width = static_cast<std::uint32_t>(picture.Width());
  const auto height = static_cast<std::uint32_t>(picture.Height());
  const auto rowBytes = static_cast<std::uint32_t>(RowBytes(width, 24));
  const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize;
  const std::uint32_t dataSize = rowBytes * height;

  std::vector<std::uint8_t> out;
  out.reserve(dataOffset + dataSize);
  out.push_back('B');
  out.push_back('M');
  // The size of the whole file: a 5 by 2 picture has 2 rows of 16 bytes, so 54 + 32 = 86.
  Put32(out, dataOffset + dataSize);
  Put32(out, 0);
  Put32(out, dataOffset);
  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, height);  // positive: bottom row first
  Put16(out, 1);       // planes
  Put16(out, 24);
  Put32(out, kUncompressed);
  Put32(out, dataSize);
  Put32(out, 2835);  // 72 dots per inch, as pixels per metre
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // The test comes before the decrement, so the body sees height - 1 down to 0 and the unsigned
  // counter is never used after wrapping.
  for (std::uint32_t row = height; row-- > 0;) {
    const graphics::Pixel* line = picture.ScanLine(static_cast<std::int32_t>(row));
    for (std::uint32_t x = 0; x < width; ++x) {
      out.push_back(static_cast<std::uint8_t>(line[x]));        // blue
      out.push_back(static_cast<std::uint8_t>(line[x] >> 8));   // green
      out.push_back(static_cast<std::uint8_t>(line[x] >> 16));  // red
    }
    // Appends the zero padding, 16 - 15 = 1 byte for a width of 5.
    out.resize(out.size() + (rowBytes - width * 3), 0);
  }
  return out;
}

bool LooksLikeBmp(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

std::optional<DecodeResult> DecodeBmp(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                                      std::int32_t maxHeight) {
  if (!LooksLikeBmp(bytes)) return std::nullopt;
  // The fixed header fields read below all lie within these 54 bytes.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) return Refused(kDamagedImage);
  const std::uint32_t dataOffset = Get32(bytes, 10);
  const std::uint32_t headerSize = Get32(bytes, 14);
  if (headerSize < kInfoHeaderSize) return std::nullopt;  // the old OS/2 header
  const auto width = static_cast<std::int32_t>(Get32(bytes, 18));
  const auto storedHeight = static_cast<std::int32_t>(Get32(bytes, 22));
  const std::uint32_t bitsPerPixel = Get16(bytes, 28);
  const std::uint32_t compression = Get32(bytes, 30);

  const bool plain = compression == kUncompressed || (compression == kBitFields && bitsPerPixel == 32);
  if (!plain || (bitsPerPixel != 24 && bitsPerPixel != 32)) return std::nullopt;
  if (compression == kBitFields) {
    // Only the masks of the usual layout, which is read like the uncompressed one.
    const std::size_t masks = kFileHeaderSize + (headerSize == kInfoHeaderSize ? kInfoHeaderSize : 40);
    // The masks start at byte 54 in either case: right after a 40-byte header, or at the same
    // place inside a longer one. The length is tested first because Get32 does not.
    if (bytes.size() < masks + 12 || Get32(bytes, masks) != 0xFF0000 || Get32(bytes, masks + 4) != 0xFF00 ||
        Get32(bytes, masks + 8) != 0xFF)
      return std::nullopt;
  }

  // A negative height means that the top row comes first. It is widened before negation because
  // the lowest 32-bit value has no positive counterpart.
  const std::int64_t height = storedHeight < 0 ? -std::int64_t{storedHeight} : storedHeight;
  if (width <= 0 || height == 0) return Refused(kDamagedImage);
  if (width > kMaxImageSide || height > kMaxImageSide) return Refused(TooLargeReason(width, height));
  const std::uint64_t rowBytes = RowBytes(static_cast<std::uint64_t>(width), bitsPerPixel);
  // The offset is tested first so that the subtraction cannot wrap. Dividing counts the whole rows
  // present: with rows of 12 bytes and a height of 2, 23 remaining bytes give 1 row and are
  // refused.
  if (dataOffset > bytes.size() || (bytes.size() - dataOffset) / rowBytes < static_cast<std::uint64_t>(height))
    return Refused(kDamagedImage);

  const bool bottomUp = storedHeight > 0;
  const std::size_t step = bitsPerPixel / 8;
  DecodeResult result;
  RasterImage& image = result.image;
  image.width = CutSide(width, maxWidth);
  image.height = CutSide(height, maxHeight);
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (std::int32_t y = 0; y < image.height; ++y) {
    // Counts from the full height, not the cut one, so cutting keeps the top rows: of 100 rows cut
    // to 40, y = 0 reads file row 99 and y = 39 reads row 60.
    const std::uint64_t fileRow = bottomUp ? static_cast<std::uint64_t>(height - 1 - y) : static_cast<std::uint64_t>(y);
    const std::uint8_t* in = bytes.data() + dataOffset + fileRow * rowBytes;
    graphics::Pixel* out = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
    // The step is 4 for 32-bit pixels, which passes over their fourth byte.
    for (std::int32_t x = 0; x < image.width; ++x, in += step)
      out[x] = static_cast<graphics::Pixel>(in[0]) | (static_cast<graphics::Pixel>(in[1]) << 8) |
               (static_cast<graphics::Pixel>(in[2]) << 16);
  }
  return result;
}

}  // namespace document
