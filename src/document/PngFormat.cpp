#include "document/PngFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "FileBytesOrder.h"

namespace document {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

constexpr std::uint32_t Tag(const char (&name)[5]) {
  return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
         static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}

struct Header {
  std::uint32_t width = 0, height = 0, depth = 0, colourType = 0;
  bool interlaced = false;

  std::uint32_t Channels() const {
    switch (colourType) {
      case 2: return 3;
      case 4: return 2;
      case 6: return 4;
      default: return 1;  // grey, palette
    }
  }
  std::uint32_t BitsPerPixel() const { return Channels() * depth; }
};

bool AllowedDepth(std::uint32_t colourType, std::uint32_t depth) {
  switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2: case 4: case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

// The first chunk, which must be the header: the size is checked before anything else.
std::string ReadHeader(std::span<const std::uint8_t> bytes, Header& header) {
  if (bytes.size() < 8 + 8 + 13 + 4 || BigEndian32(bytes, 8) != 13 || BigEndian32(bytes, 12) != Tag("IHDR"))
    return kDamagedImage;
  header.width = BigEndian32(bytes, 16);
  header.height = BigEndian32(bytes, 20);
  header.depth = bytes[24];
  header.colourType = bytes[25];
  header.interlaced = bytes[28] == 1;
  if (header.width == 0 || header.height == 0 || header.width > 0x7FFFFFFF || header.height > 0x7FFFFFFF)
    return kDamagedImage;
  if (header.width > kMaxImageSide || header.height > kMaxImageSide) return TooLargeReason(header.width, header.height);
  if (!AllowedDepth(header.colourType, header.depth) || bytes[26] != 0 || bytes[27] != 0 || bytes[28] > 1)
    return kDamagedImage;
  return {};
}

struct Chunks {
  std::span<const std::uint8_t> palette, transparency;
  std::vector<std::span<const std::uint8_t>> data;
};

// Every chunk up to the end chunk, each whole and with its checksum right.
std::string WalkChunks(std::span<const std::uint8_t> bytes, const Header& header, Chunks& chunks) {
  for (std::size_t at = 8;;) {
    if (bytes.size() - at < 12) return kDamagedImage;
    const std::uint32_t length = BigEndian32(bytes, at);
    const std::uint32_t type = BigEndian32(bytes, at + 4);
    if (length > 0x7FFFFFFF || length > bytes.size() - at - 12) return kDamagedImage;
    const auto checksum = crc32(0, bytes.data() + at + 4, length + 4);
    if (checksum != BigEndian32(bytes, at + 8 + length)) return kDamagedImage;
    const std::span<const std::uint8_t> body = bytes.subspan(at + 8, length);
    if (type == Tag("IEND")) break;
    if (type == Tag("IDAT")) chunks.data.push_back(body);
    if (type == Tag("PLTE")) chunks.palette = body;
    if (type == Tag("tRNS")) chunks.transparency = body;
    at += 12 + length;
  }
  if (chunks.data.empty()) return kDamagedImage;
  if (header.colourType == 3 &&
      (chunks.palette.empty() || chunks.palette.size() % 3 != 0 || chunks.palette.size() > 256 * 3))
    return kDamagedImage;
  return {};
}

// The image data of all the data chunks as one stream, handed out a row at a time.
class RowInflater {
 public:
  explicit RowInflater(const std::vector<std::span<const std::uint8_t>>& chunks) : chunks_(chunks) {
    ready_ = inflateInit(&stream_) == Z_OK;
  }
  RowInflater(const RowInflater&) = delete;
  RowInflater& operator=(const RowInflater&) = delete;
  ~RowInflater() {
    if (ready_) inflateEnd(&stream_);
  }

  // Fills the row; false when the stream ends or breaks first.
  bool Read(std::uint8_t* row, std::size_t size) {
    if (!ready_) return false;
    stream_.next_out = row;
    stream_.avail_out = static_cast<uInt>(size);
    while (stream_.avail_out > 0) {
      if (stream_.avail_in == 0) {
        if (next_ == chunks_.size()) return false;
        stream_.next_in = const_cast<Bytef*>(chunks_[next_].data());
        stream_.avail_in = static_cast<uInt>(chunks_[next_].size());
        ++next_;
        continue;
      }
      const int status = inflate(&stream_, Z_NO_FLUSH);
      if (status == Z_STREAM_END) return stream_.avail_out == 0;
      if (status != Z_OK) return false;
    }
    return true;
  }

 private:
  const std::vector<std::span<const std::uint8_t>>& chunks_;
  std::size_t next_ = 0;
  z_stream stream_{};
  bool ready_ = false;
};

std::uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the row's filter in place; false for an unknown filter.
bool Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
              std::size_t step) {
  for (std::size_t i = 0; i < size; ++i) {
    const int left = i >= step ? row[i - step] : 0;
    const int up = previous[i];
    const int upLeft = i >= step ? previous[i - step] : 0;
    switch (filter) {
      case 0: break;
      case 1: row[i] = static_cast<std::uint8_t>(row[i] + left); break;
      case 2: row[i] = static_cast<std::uint8_t>(row[i] + up); break;
      case 3: row[i] = static_cast<std::uint8_t>(row[i] + (left + up) / 2); break;
      case 4: row[i] = static_cast<std::uint8_t>(row[i] + Paeth(left, up, upLeft)); break;
      default: return false;
    }
  }
  return true;
}

std::uint32_t Sample(const std::uint8_t* row, std::uint32_t index, std::uint32_t depth) {
  if (depth == 8) return row[index];
  if (depth == 16) return (std::uint32_t{row[2 * index]} << 8) | row[2 * index + 1];
  const std::uint32_t bit = index * depth;
  return (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
}

// Turns a row's samples into pixels on black.
class PixelRule {
 public:
  PixelRule(const Header& header, const Chunks& chunks)
      : header_(header), palette_(chunks.palette), alphas_(chunks.transparency),
        top_((1u << header.depth) - 1) {
    const std::span<const std::uint8_t> key = chunks.transparency;
    hasKey_ = (header.colourType == 0 && key.size() >= 2) || (header.colourType == 2 && key.size() >= 6);
    for (std::size_t i = 0; hasKey_ && i < header.Channels(); ++i) key_[i] = BigEndian16(key, 2 * i);
  }

  graphics::Pixel At(const std::uint8_t* row, std::uint32_t x) const {
    const std::uint32_t d = header_.depth, first = x * header_.Channels();
    switch (header_.colourType) {
      case 0: {
        const std::uint32_t grey = Sample(row, first, d);
        return Grey(grey, hasKey_ && grey == key_[0] ? 0 : top_);
      }
      case 2: {
        const std::uint32_t r = Sample(row, first, d), g = Sample(row, first + 1, d), b = Sample(row, first + 2, d);
        const bool hidden = hasKey_ && r == key_[0] && g == key_[1] && b == key_[2];
        return Colour(r, g, b, hidden ? 0 : top_);
      }
      case 3: {
        const std::uint32_t index = Sample(row, first, d);
        if (index * 3 >= palette_.size()) return 0;
        const std::uint32_t alpha = index < alphas_.size() ? alphas_[index] : 255;
        return RgbPixel(OnBlackSample(palette_[index * 3], alpha, 255), OnBlackSample(palette_[index * 3 + 1], alpha, 255),
                        OnBlackSample(palette_[index * 3 + 2], alpha, 255));
      }
      case 4: return Grey(Sample(row, first, d), Sample(row, first + 1, d));
      default:
        return Colour(Sample(row, first, d), Sample(row, first + 1, d), Sample(row, first + 2, d),
                      Sample(row, first + 3, d));
    }
  }

 private:
  graphics::Pixel Grey(std::uint32_t grey, std::uint32_t alpha) const { return Colour(grey, grey, grey, alpha); }
  graphics::Pixel Colour(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t alpha) const {
    return RgbPixel(OnBlackSample(r, alpha, top_), OnBlackSample(g, alpha, top_), OnBlackSample(b, alpha, top_));
  }

  const Header& header_;
  std::span<const std::uint8_t> palette_, alphas_;
  std::uint32_t top_;  // the largest sample
  std::uint32_t key_[3] = {0, 0, 0};
  bool hasKey_ = false;
};

// Where the rows of each interlace pass lie; a plain file has the one pass that covers all.
struct Pass {
  std::uint32_t x0, y0, dx, dy;
};
constexpr Pass kPlain[] = {{0, 0, 1, 1}};
constexpr Pass kInterlaced[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

std::uint32_t PassSide(std::uint32_t side, std::uint32_t start, std::uint32_t step) {
  return side > start ? (side - start + step - 1) / step : 0;
}

DecodeResult DecodeRows(const Header& header, const Chunks& chunks, std::int32_t maxWidth, std::int32_t maxHeight) {
  const std::span<const Pass> passes = header.interlaced ? std::span<const Pass>(kInterlaced) : std::span<const Pass>(kPlain);
  std::size_t lastPass = 0;
  for (std::size_t p = 0; p < passes.size(); ++p)
    if (PassSide(header.width, passes[p].x0, passes[p].dx) > 0 && PassSide(header.height, passes[p].y0, passes[p].dy) > 0)
      lastPass = p;

  DecodeResult result{BlackPart(header.width, header.height, maxWidth, maxHeight), {}};
  RasterImage& image = result.image;
  const auto partWidth = static_cast<std::uint32_t>(image.width), partHeight = static_cast<std::uint32_t>(image.height);
  const PixelRule rule(header, chunks);
  RowInflater inflater(chunks.data);
  const std::size_t step = std::max<std::uint32_t>(1, header.BitsPerPixel() / 8);
  std::vector<std::uint8_t> row, previous;
  for (std::size_t p = 0; p < passes.size(); ++p) {
    const Pass& pass = passes[p];
    const std::uint32_t width = PassSide(header.width, pass.x0, pass.dx);
    const std::uint32_t height = PassSide(header.height, pass.y0, pass.dy);
    if (width == 0 || height == 0) continue;
    const std::size_t rowBytes = (std::size_t{width} * header.BitsPerPixel() + 7) / 8;
    row.assign(rowBytes + 1, 0);
    previous.assign(rowBytes + 1, 0);
    for (std::uint32_t r = 0; r < height; ++r) {
      const std::uint32_t y = pass.y0 + r * pass.dy;
      if (p == lastPass && y >= partHeight) return result;  // nothing further lands on the picture
      if (!inflater.Read(row.data(), row.size()) || !Unfilter(row[0], row.data() + 1, previous.data() + 1, rowBytes, step))
        return {{}, kDamagedImage};
      if (y < partHeight) {
        graphics::Pixel* out = image.pixels.data() + std::size_t{y} * partWidth;
        for (std::uint32_t c = 0, x = pass.x0; c < width && x < partWidth; ++c, x += pass.dx)
          out[x] = rule.At(row.data() + 1, c);
      }
      row.swap(previous);
    }
  }
  return result;
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

std::optional<DecodeResult> DecodePng(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                                      std::int32_t maxHeight) {
  if (!LooksLikePng(bytes)) return std::nullopt;
  Header header;
  if (std::string problem = ReadHeader(bytes, header); !problem.empty()) return DecodeResult{{}, problem};
  Chunks chunks;
  if (std::string problem = WalkChunks(bytes, header, chunks); !problem.empty()) return DecodeResult{{}, problem};
  return DecodeRows(header, chunks, maxWidth, maxHeight);
}

}  // namespace document
