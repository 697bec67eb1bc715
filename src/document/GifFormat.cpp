#include "document/GifFormat.h"

#include <array>
#include <cstring>
#include <string>

#include "FileBytesOrder.h"

namespace document {

namespace {

constexpr std::size_t kScreenHeaderSize = 13;
constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

struct Frame {
  std::uint32_t left = 0, top = 0, width = 0, height = 0;
  bool interlaced = false;
  std::span<const std::uint8_t> colours;  // 3 bytes an entry
  int transparent = -1;
  std::size_t dataAt = 0;  // the code size byte before the compressed sub-blocks
};

// The position after a chain of sub-blocks and its empty terminator; kNoPosition when cut.
std::size_t SkipSubBlocks(std::span<const std::uint8_t> bytes, std::size_t at) {
  while (at < bytes.size()) {
    if (bytes[at] == 0) return at + 1;
    at += 1 + std::size_t{bytes[at]};
  }
  return kNoPosition;
}

std::size_t ColourTableSize(std::uint8_t flags) { return flags & 0x80 ? 3 * (std::size_t{2} << (flags & 7)) : 0; }

// Every block up to the trailer; the first image and the transparency its control block sets.
std::string WalkBlocks(std::span<const std::uint8_t> bytes, Frame& first) {
  const std::size_t globalSize = ColourTableSize(bytes[10]);
  if (bytes.size() < kScreenHeaderSize + globalSize) return kDamagedImage;
  const std::span<const std::uint8_t> global = bytes.subspan(kScreenHeaderSize, globalSize);
  bool found = false;
  int transparent = -1;
  for (std::size_t at = kScreenHeaderSize + globalSize; at < bytes.size();) {
    const std::uint8_t block = bytes[at];
    if (block == 0x3B) return found ? std::string() : std::string(kDamagedImage);
    if (block == 0x21) {
      if (at + 2 > bytes.size()) break;
      const bool control = bytes[at + 1] == 0xF9 && at + 7 <= bytes.size() && bytes[at + 2] >= 4;
      if (control && !found) transparent = bytes[at + 3] & 1 ? bytes[at + 6] : -1;
      at = SkipSubBlocks(bytes, at + 2);
    } else if (block == 0x2C) {
      if (at + 10 > bytes.size()) break;
      const std::uint8_t flags = bytes[at + 9];
      const std::size_t localSize = ColourTableSize(flags);
      if (at + 10 + localSize + 1 > bytes.size()) break;
      if (!found) {
        first.left = LittleEndian16(bytes, at + 1), first.top = LittleEndian16(bytes, at + 3);
        first.width = LittleEndian16(bytes, at + 5), first.height = LittleEndian16(bytes, at + 7);
        first.interlaced = (flags & 0x40) != 0;
        first.colours = localSize > 0 ? bytes.subspan(at + 10, localSize) : global;
        first.transparent = transparent;
        first.dataAt = at + 10 + localSize;
        found = true;
      }
      at = SkipSubBlocks(bytes, at + 10 + localSize + 1);
    } else {
      break;
    }
  }
  return kDamagedImage;
}

// The bits of the compressed sub-blocks, lowest bit first.
class CodeReader {
 public:
  CodeReader(std::span<const std::uint8_t> bytes, std::size_t at) : bytes_(bytes), at_(at) {}

  bool Next(std::uint32_t size, std::uint32_t& code) {
    while (held_ < size) {
      if (left_ == 0) {
        if (at_ >= bytes_.size() || bytes_[at_] == 0) return false;
        left_ = bytes_[at_++];
      }
      if (at_ >= bytes_.size()) return false;
      buffer_ |= std::uint32_t{bytes_[at_++]} << held_;
      held_ += 8;
      --left_;
    }
    code = buffer_ & ((1u << size) - 1);
    buffer_ >>= size;
    held_ -= size;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_;
  std::uint32_t left_ = 0, buffer_ = 0, held_ = 0;
};

// The frame's row that the n-th stored row is, four passes apart when interlaced.
std::uint32_t FrameRow(const Frame& frame, std::uint32_t n) {
  if (!frame.interlaced) return n;
  const std::uint32_t h = frame.height;
  const std::uint32_t passes[4][2] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
  for (const auto& pass : passes) {
    const std::uint32_t rows = h > pass[0] ? (h - pass[0] + pass[1] - 1) / pass[1] : 0;
    if (n < rows) return pass[0] + n * pass[1];
    n -= rows;
  }
  return h;
}

// Lays the frame's pixels on the black screen part as the compressed codes give them.
class FramePainter {
 public:
  FramePainter(const Frame& frame, RasterImage& image) : frame_(frame), image_(image) {}

  void Put(std::uint8_t index) {
    const std::uint32_t x = frame_.left + column_, y = frame_.top + screenRow_;
    if (x < static_cast<std::uint32_t>(image_.width) && y < static_cast<std::uint32_t>(image_.height)) {
      const bool shown = static_cast<int>(index) != frame_.transparent && std::size_t{index} * 3 < frame_.colours.size();
      image_.pixels[std::size_t{y} * static_cast<std::uint32_t>(image_.width) + x] =
          shown ? RgbPixel(frame_.colours[index * 3], frame_.colours[index * 3 + 1], frame_.colours[index * 3 + 2]) : 0;
    }
    if (++column_ == frame_.width) {
      column_ = 0;
      screenRow_ = FrameRow(frame_, ++storedRow_);
    }
  }
  bool Done() const { return storedRow_ >= frame_.height; }
  // Plain rows come top to bottom: once they pass the part's bottom, nothing more lands on it.
  bool PastThePart() const {
    return !frame_.interlaced && frame_.top + screenRow_ >= static_cast<std::uint32_t>(image_.height);
  }

 private:
  const Frame& frame_;
  RasterImage& image_;
  std::uint32_t column_ = 0, storedRow_ = 0, screenRow_ = 0;
};

// Variable-length LZW codes, as GIF stores them; false when the data are broken or too short.
bool Decompress(std::span<const std::uint8_t> bytes, const Frame& frame, FramePainter& painter) {
  const std::uint32_t minimum = bytes[frame.dataAt];
  if (minimum < 1 || minimum > 11) return false;
  const std::uint32_t clear = 1u << minimum, end = clear + 1;
  std::array<std::uint16_t, 4096> prefix{};
  std::array<std::uint8_t, 4096> suffix{};
  std::array<std::uint8_t, 4097> stack{};
  for (std::uint32_t i = 0; i < clear; ++i) suffix[i] = static_cast<std::uint8_t>(i);
  CodeReader reader(bytes, frame.dataAt + 1);
  std::uint32_t size = minimum + 1, next = end + 1, code = 0;
  int previous = -1;
  std::uint8_t previousFirst = 0;
  while (!painter.Done() && !painter.PastThePart()) {
    if (!reader.Next(size, code)) return false;
    if (code == clear) {
      size = minimum + 1, next = end + 1, previous = -1;
      continue;
    }
    if (code == end) return false;
    if (previous < 0) {
      if (code >= clear) return false;
      painter.Put(static_cast<std::uint8_t>(code));
      previous = static_cast<int>(code), previousFirst = static_cast<std::uint8_t>(code);
      continue;
    }
    if (code > next || (code == next && next == 4096)) return false;
    std::size_t depth = 0;
    std::uint32_t walk = code;
    if (code == next) stack[depth++] = previousFirst, walk = static_cast<std::uint32_t>(previous);
    while (walk >= clear) stack[depth++] = suffix[walk], walk = prefix[walk];
    const auto first = static_cast<std::uint8_t>(walk);
    stack[depth++] = first;
    if (next < 4096) {
      prefix[next] = static_cast<std::uint16_t>(previous), suffix[next] = first;
      if (++next == (1u << size) && size < 12) ++size;
    }
    previous = static_cast<int>(code), previousFirst = first;
    while (depth > 0 && !painter.Done()) painter.Put(stack[--depth]);
  }
  return true;
}

}  // namespace

bool LooksLikeGif(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 6 && (std::memcmp(bytes.data(), "GIF87a", 6) == 0 || std::memcmp(bytes.data(), "GIF89a", 6) == 0);
}

std::optional<DecodeResult> DecodeGif(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                                      std::int32_t maxHeight) {
  if (!LooksLikeGif(bytes)) return std::nullopt;
  if (bytes.size() < kScreenHeaderSize) return DecodeResult{{}, kDamagedImage};
  const std::uint32_t width = LittleEndian16(bytes, 6), height = LittleEndian16(bytes, 8);
  if (width == 0 || height == 0) return DecodeResult{{}, kDamagedImage};
  if (width > kMaxImageSide || height > kMaxImageSide) return DecodeResult{{}, TooLargeReason(width, height)};
  Frame frame;
  if (std::string problem = WalkBlocks(bytes, frame); !problem.empty()) return DecodeResult{{}, problem};
  if (frame.width == 0 || frame.height == 0) return DecodeResult{{}, kDamagedImage};
  DecodeResult result{BlackPart(width, height, maxWidth, maxHeight), {}};
  FramePainter painter(frame, result.image);
  if (!Decompress(bytes, frame, painter)) return DecodeResult{{}, kDamagedImage};
  return result;
}

}  // namespace document
