#include "document/BmpFormat.h"

#include <algorithm>
#include <bit>

#include "FileBytesOrder.h"

namespace document {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
constexpr std::uint32_t kBitFields = 3;     // BI_BITFIELDS

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, so 16 bytes for 15 of colour.
std::uint64_t RowBytes(std::uint64_t width, std::uint32_t bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

constexpr std::uint32_t kCoreHeaderSize = 12;  // the oldest header: 16-bit sides, 3-byte palette entries
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kAlphaBitFields = 6;

DecodeResult Refused(std::string problem) { return {{}, std::move(problem)}; }

// One colour channel of a pixel: the bits of its mask, scaled to 8 bits.
struct Channel {
  std::uint32_t mask = 0, shift = 0, top = 0;

  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (mask == 0) return;
    shift = static_cast<std::uint32_t>(std::countr_zero(mask));
    top = mask >> shift;
  }
  bool Contiguous() const { return (top & (top + 1)) == 0; }
  std::uint32_t Of(std::uint32_t pixel) const { return mask == 0 ? 0 : ((pixel & mask) >> shift); }
};

// What the header says about the file.
struct Layout {
  std::int64_t width = 0, height = 0;
  bool bottomUp = true;
  std::uint32_t bitsPerPixel = 0, compression = 0;
  Channel red, green, blue, alpha;
  std::vector<graphics::Pixel> palette;
  std::uint64_t dataOffset = 0;
};

std::string ReadMasks(std::span<const std::uint8_t> bytes, std::size_t at, bool withAlpha, Layout& layout) {
  if (bytes.size() < at + (withAlpha ? 16 : 12)) return kDamagedImage;
  layout.red = Channel(LittleEndian32(bytes, at));
  layout.green = Channel(LittleEndian32(bytes, at + 4));
  layout.blue = Channel(LittleEndian32(bytes, at + 8));
  if (withAlpha) layout.alpha = Channel(LittleEndian32(bytes, at + 12));
  for (const Channel* c : {&layout.red, &layout.green, &layout.blue, &layout.alpha})
    if (!c->Contiguous()) return kDamagedImage;
  return {};
}

// The header, the masks and the palette; the size and the data offset checked against the file.
std::string ReadLayout(std::span<const std::uint8_t> bytes, Layout& layout) {
  if (bytes.size() < kFileHeaderSize + 4) return kDamagedImage;
  layout.dataOffset = LittleEndian32(bytes, 10);
  const std::uint32_t headerSize = LittleEndian32(bytes, 14);
  if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize) return kDamagedImage;
  if (bytes.size() < kFileHeaderSize + std::uint64_t{headerSize}) return kDamagedImage;
  const bool core = headerSize == kCoreHeaderSize;
  std::int64_t storedHeight = 0;
  if (core) {
    layout.width = LittleEndian16(bytes, 18);
    storedHeight = LittleEndian16(bytes, 20);
    layout.bitsPerPixel = LittleEndian16(bytes, 24);
  } else {
    layout.width = static_cast<std::int32_t>(LittleEndian32(bytes, 18));
    storedHeight = static_cast<std::int32_t>(LittleEndian32(bytes, 22));
    layout.bitsPerPixel = LittleEndian16(bytes, 28);
    layout.compression = LittleEndian32(bytes, 30);
  }
  layout.bottomUp = storedHeight > 0;
  layout.height = storedHeight < 0 ? -storedHeight : storedHeight;
  if (layout.width <= 0 || layout.height == 0) return kDamagedImage;
  if (layout.width > kMaxImageSide || layout.height > kMaxImageSide) return TooLargeReason(layout.width, layout.height);

  const std::uint32_t bits = layout.bitsPerPixel, compression = layout.compression;
  const bool plain = compression == kUncompressed && (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool masked = (compression == kBitFields || compression == kAlphaBitFields) && (bits == 16 || bits == 32);
  const bool runs = (compression == kRle8 && bits == 8) || (compression == kRle4 && bits == 4);
  if (!plain && !masked && !runs) return compression > kAlphaBitFields || compression == 4 || compression == 5 ? kNotAnImage : kDamagedImage;
  if (runs && !layout.bottomUp) return kDamagedImage;

  // Masks follow a 40-byte header; the larger headers hold them (and the alpha mask) inside.
  std::size_t tableAt = kFileHeaderSize + headerSize;
  if (masked) {
    const bool inside = headerSize >= kInfoHeaderSize + 12;
    const bool withAlpha = headerSize >= kInfoHeaderSize + 16 || compression == kAlphaBitFields;
    if (std::string problem = ReadMasks(bytes, inside ? kFileHeaderSize + kInfoHeaderSize : tableAt, withAlpha, layout);
        !problem.empty())
      return problem;
    if (!inside) tableAt += withAlpha ? 16 : 12;
  } else if (bits == 16) {
    layout.red = Channel(0x7C00), layout.green = Channel(0x3E0), layout.blue = Channel(0x1F);
  } else if (bits >= 24) {
    layout.red = Channel(0xFF0000), layout.green = Channel(0xFF00), layout.blue = Channel(0xFF);
  }

  if (bits <= 8) {
    const std::uint32_t used = core ? 0 : LittleEndian32(bytes, 46);
    const std::uint64_t count = used == 0 || used > (1u << bits) ? (1u << bits) : used;
    const std::size_t entry = core ? 3 : 4;
    if (bytes.size() < tableAt + count * entry) return kDamagedImage;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = tableAt + i * entry;
      layout.palette.push_back(RgbPixel(bytes[at + 2], bytes[at + 1], bytes[at]));
    }
    tableAt += count * entry;
  }
  // The pixels start after the headers and the tables, and inside the file.
  if (layout.dataOffset < tableAt || layout.dataOffset >= bytes.size()) return kDamagedImage;
  return {};
}

// A channel of fewer than 8 bits has its bits repeated (31 of 5 bits is 255, 1 is 8), as the
// platforms' own readers do; of more, its top 8 bits are taken. A channel without a mask is 0.
std::uint32_t Scaled(const Channel& channel, std::uint32_t pixel) {
  const auto bits = static_cast<int>(std::bit_width(channel.top));
  const std::uint32_t value = channel.Of(pixel);
  if (bits >= 8) return value >> (bits - 8);
  std::uint32_t scaled = 0;
  for (int shift = 8 - bits; bits > 0 && shift > -bits; shift -= bits) scaled |= shift >= 0 ? value << shift : value >> -shift;
  return scaled & 0xFF;
}

graphics::Pixel MaskedPixel(const Layout& layout, std::uint32_t pixel) {
  if (layout.alpha.mask == 0) return RgbPixel(Scaled(layout.red, pixel), Scaled(layout.green, pixel), Scaled(layout.blue, pixel));
  const std::uint32_t alpha = Scaled(layout.alpha, pixel);
  return RgbPixel(OnBlackSample(Scaled(layout.red, pixel), alpha, 255), OnBlackSample(Scaled(layout.green, pixel), alpha, 255),
                  OnBlackSample(Scaled(layout.blue, pixel), alpha, 255));
}

graphics::Pixel PaletteEntry(const Layout& layout, std::uint32_t index) {
  return index < layout.palette.size() ? layout.palette[index] : 0;
}

// Rows as they are stored, each padded to four bytes: only the rows and columns that land on
// the picture are read.
DecodeResult DecodeRows(std::span<const std::uint8_t> bytes, const Layout& layout, std::int32_t maxWidth, std::int32_t maxHeight) {
  const std::uint64_t rowBytes = RowBytes(static_cast<std::uint64_t>(layout.width), layout.bitsPerPixel);
  if ((bytes.size() - layout.dataOffset) / rowBytes < static_cast<std::uint64_t>(layout.height)) return Refused(kDamagedImage);
  DecodeResult result{BlackPart(layout.width, layout.height, maxWidth, maxHeight), {}};
  RasterImage& image = result.image;
  const std::uint32_t bits = layout.bitsPerPixel;
  for (std::int32_t y = 0; y < image.height; ++y) {
    const std::uint64_t fileRow = layout.bottomUp ? static_cast<std::uint64_t>(layout.height - 1 - y) : static_cast<std::uint64_t>(y);
    const std::uint8_t* in = bytes.data() + layout.dataOffset + fileRow * rowBytes;
    graphics::Pixel* out = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
    for (std::int32_t x = 0; x < image.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(x) * bits / 8;
      if (bits <= 8) {
        const std::uint32_t shift = 8 - bits - static_cast<std::uint32_t>(x) * bits % 8;
        out[x] = PaletteEntry(layout, (in[at] >> shift) & ((1u << bits) - 1));
      } else if (bits == 16) {
        out[x] = MaskedPixel(layout, in[at] | (std::uint32_t{in[at + 1]} << 8));
      } else if (bits == 24) {
        out[x] = RgbPixel(in[at + 2], in[at + 1], in[at]);
      } else {
        out[x] = MaskedPixel(layout, in[at] | (std::uint32_t{in[at + 1]} << 8) | (std::uint32_t{in[at + 2]} << 16) |
                                         (std::uint32_t{in[at + 3]} << 24));
      }
    }
  }
  return result;
}

// Run-length compressed rows, bottom row first: the whole stream up to its end marker is read,
// and pixels it never sets stay black.
DecodeResult DecodeRuns(std::span<const std::uint8_t> bytes, const Layout& layout, std::int32_t maxWidth, std::int32_t maxHeight) {
  DecodeResult result{BlackPart(layout.width, layout.height, maxWidth, maxHeight), {}};
  RasterImage& image = result.image;
  const bool nibbles = layout.compression == kRle4;
  std::int64_t x = 0, row = 0;  // row counts from the bottom
  auto put = [&](std::uint32_t index) {
    const std::int64_t y = layout.height - 1 - row;
    if (x < image.width && y >= 0 && y < image.height)
      image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] =
          PaletteEntry(layout, index);
    ++x;
  };
  std::size_t at = layout.dataOffset;
  while (at + 2 <= bytes.size()) {
    const std::uint32_t count = bytes[at], value = bytes[at + 1];
    at += 2;
    if (count > 0) {
      for (std::uint32_t i = 0; i < count; ++i) put(nibbles ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value);
    } else if (value == 0) {
      x = 0, ++row;
    } else if (value == 1) {
      return result;
    } else if (value == 2) {
      if (at + 2 > bytes.size()) break;
      x += bytes[at], row += bytes[at + 1];
      at += 2;
    } else {
      const std::size_t stored = nibbles ? (value + 1) / 2 : value;
      if (at + stored > bytes.size()) break;
      for (std::uint32_t i = 0; i < value; ++i)
        put(nibbles ? (i % 2 == 0 ? bytes[at + i / 2] >> 4 : bytes[at + i / 2] & 0xF) : bytes[at + i]);
      at += (stored + 1) / 2 * 2;
    }
    if (row > layout.height) break;
  }
  return Refused(kDamagedImage);
}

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
  Layout layout;
  if (std::string problem = ReadLayout(bytes, layout); !problem.empty()) return Refused(problem);
  if (layout.compression == kRle8 || layout.compression == kRle4) return DecodeRuns(bytes, layout, maxWidth, maxHeight);
  return DecodeRows(bytes, layout, maxWidth, maxHeight);
}

}  // namespace document
