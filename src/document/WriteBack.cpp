#include "document/WriteBack.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace document {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::uint8_t kTrueColour = 2;  // RGB samples, no alpha channel
constexpr std::uint32_t kBmpInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}
std::uint32_t LittleEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 3]} << 24);
}
bool TypeIs(std::span<const std::uint8_t> b, std::size_t at, const char* type) {
  return std::memcmp(b.data() + at, type, 4) == 0;
}

// RGB at 8 bits, and no tRNS chunk (a transparent colour) before the image data.
bool PngWritesBack(std::span<const std::uint8_t> b, std::int32_t width, std::int32_t height) {
  constexpr std::size_t kIhdrAt = 8;
  if (b.size() < kIhdrAt + 8 + 13 || !TypeIs(b, kIhdrAt + 4, "IHDR")) return false;
  const std::size_t data = kIhdrAt + 8;
  if (BigEndian32(b, data) != static_cast<std::uint32_t>(width) ||
      BigEndian32(b, data + 4) != static_cast<std::uint32_t>(height) || b[data + 8] != 8 || b[data + 9] != kTrueColour)
    return false;
  for (std::size_t at = kIhdrAt; at + 8 <= b.size();) {
    if (TypeIs(b, at + 4, "IDAT")) return true;
    if (TypeIs(b, at + 4, "tRNS")) return false;
    const std::uint32_t length = BigEndian32(b, at);
    if (length > b.size()) return false;
    at += std::size_t{12} + length;
  }
  return false;
}

// 24 bits per pixel, uncompressed, either row order.
bool BmpWritesBack(std::span<const std::uint8_t> b, std::int32_t width, std::int32_t height) {
  constexpr std::size_t kInfoAt = 14;
  if (b.size() < kInfoAt + kBmpInfoHeaderSize || b[0] != 'B' || b[1] != 'M') return false;
  const auto fileHeight = static_cast<std::int32_t>(LittleEndian32(b, kInfoAt + 8));
  const std::uint16_t bits = static_cast<std::uint16_t>(b[kInfoAt + 14] | (b[kInfoAt + 15] << 8));
  return LittleEndian32(b, kInfoAt) >= kBmpInfoHeaderSize &&
         static_cast<std::int32_t>(LittleEndian32(b, kInfoAt + 4)) == width &&
         (fileHeight == height || fileHeight == -height) && bits == 24 &&
         LittleEndian32(b, kInfoAt + 16) == kUncompressed;
}

}  // namespace

bool CanWriteBack(std::span<const std::uint8_t> head, std::int32_t width, std::int32_t height) {
  if (head.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), head.begin()))
    return PngWritesBack(head, width, height);
  return BmpWritesBack(head, width, height);
}

}  // namespace document
