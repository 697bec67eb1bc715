#include "document/JpegFormat.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FileBytesOrder.h"

namespace document {

namespace {

struct Component {
  std::uint32_t across = 1, down = 1;  // sampling factors
  std::uint32_t quantTable = 0;
};

// What the walk over the markers found.
struct Outline {
  std::uint32_t width = 0, height = 0;
  std::uint8_t process = 0;  // the frame marker: 0xC0 baseline, 0xC2 progressive...
  std::vector<Component> components;
  std::uint64_t scanBytes = 0;
  int orientation = 1;  // EXIF: 1 upright, 2-8 mirrored and turned
  // The tables defined so far, a bit for each of the four: the decoder reads tables that no
  // segment defined from memory it never set.
  std::uint32_t quantTables = 0, dcTables = 0, acTables = 0;
};

bool IsFrameMarker(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// The orientation tag of the first directory of an EXIF segment; 1 when it has none.
int ExifOrientation(std::span<const std::uint8_t> segment) {
  if (segment.size() < 14 || std::memcmp(segment.data(), "Exif\0\0", 6) != 0) return 1;
  const std::span<const std::uint8_t> tiff = segment.subspan(6);
  const bool little = tiff[0] == 'I' && tiff[1] == 'I';
  if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 1;
  auto get16 = [&](std::size_t at) { return little ? LittleEndian16(tiff, at) : BigEndian16(tiff, at); };
  auto get32 = [&](std::size_t at) { return little ? LittleEndian32(tiff, at) : BigEndian32(tiff, at); };
  const std::uint64_t directory = get32(4);
  if (directory + 2 > tiff.size()) return 1;
  const std::uint32_t entries = get16(directory);
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::uint64_t at = directory + 2 + std::uint64_t{i} * 12;
    if (at + 12 > tiff.size()) break;
    if (get16(at) == 0x0112 && get16(at + 2) == 3) {
      const std::uint32_t value = get16(at + 8);
      return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
  }
  return 1;
}

std::string ReadFrame(std::span<const std::uint8_t> segment, std::uint8_t marker, Outline& outline) {
  if (segment.size() < 6) return kDamagedImage;
  outline.height = BigEndian16(segment, 1);
  outline.width = BigEndian16(segment, 3);
  if (outline.width > kMaxImageSide || outline.height > kMaxImageSide)
    return TooLargeReason(outline.width, outline.height);
  const std::size_t count = segment[5];
  if (outline.width == 0 || outline.height == 0 || count == 0 || segment.size() < 6 + 3 * count) return kDamagedImage;
  outline.process = marker;
  outline.components.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t sampling = segment[6 + 3 * i + 1];
    const Component c{std::max<std::uint32_t>(1, sampling >> 4), std::max<std::uint32_t>(1, sampling & 15),
                      segment[6 + 3 * i + 2]};
    outline.components.push_back(c);
  }
  return {};
}

// Huffman tables of at most 256 codes each, as many as the segment holds (the decoder's tables
// have room for no more).
bool ReadHuffmanTables(std::span<const std::uint8_t> segment, Outline& outline) {
  for (std::size_t at = 0; at < segment.size();) {
    if (segment.size() - at < 17 || segment[at] >> 4 > 1 || (segment[at] & 15) > 3) return false;
    std::size_t codes = 0;
    for (std::size_t i = 1; i <= 16; ++i) codes += segment[at + i];
    if (codes > 256 || segment.size() - at - 17 < codes) return false;
    (segment[at] >> 4 == 0 ? outline.dcTables : outline.acTables) |= 1u << (segment[at] & 15);
    at += 17 + codes;
  }
  return true;
}

void ReadQuantTables(std::span<const std::uint8_t> segment, Outline& outline) {
  for (std::size_t at = 0; at < segment.size();) {
    const std::size_t size = 1 + (segment[at] >> 4 ? 128 : 64);
    if (segment.size() - at < size) return;
    if ((segment[at] & 15) <= 3) outline.quantTables |= 1u << (segment[at] & 15);
    at += size;
  }
}

// A scan whose components' tables are all defined: quantization for every component of the
// frame, and the Huffman tables this scan decodes with (a progressive refinement of DC needs
// none, a progressive AC scan only its AC table).
bool ScanTablesDefined(std::span<const std::uint8_t> segment, const Outline& outline) {
  for (const Component& c : outline.components)
    if (c.quantTable > 3 || !(outline.quantTables >> c.quantTable & 1)) return false;
  if (segment.empty() || segment.size() < 1 + 2 * std::size_t{segment[0]} + 3) return false;
  const std::size_t count = segment[0];
  const std::uint8_t start = segment[1 + 2 * count], approximation = segment[3 + 2 * count];
  const bool progressive = outline.process == 0xC2;
  const bool usesDc = !progressive || (start == 0 && approximation >> 4 == 0);
  const bool usesAc = !progressive || start > 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t tables = segment[2 + 2 * i];
    if (usesDc && ((tables >> 4) > 3 || !(outline.dcTables >> (tables >> 4) & 1))) return false;
    if (usesAc && ((tables & 15) > 3 || !(outline.acTables >> (tables & 15) & 1))) return false;
  }
  return true;
}

// The entropy-coded bytes after a scan header, up to the next marker (restart markers and
// stuffed zero bytes belong to the data).
std::size_t SkipScanData(std::span<const std::uint8_t> bytes, std::size_t at, Outline& outline) {
  const std::size_t start = at;
  while (at < bytes.size()) {
    if (bytes[at] == 0xFF && at + 1 < bytes.size()) {
      const std::uint8_t next = bytes[at + 1];
      if (next != 0 && !(next >= 0xD0 && next <= 0xD7)) break;
      at += 2;
    } else {
      ++at;
    }
  }
  outline.scanBytes += at - start;
  return at;
}

// Segment by segment up to the end marker.
std::string WalkMarkers(std::span<const std::uint8_t> bytes, Outline& outline) {
  bool scanned = false;
  for (std::size_t at = 2;;) {
    if (at >= bytes.size() || bytes[at] != 0xFF) return kDamagedImage;
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at >= bytes.size()) return kDamagedImage;
    const std::uint8_t marker = bytes[at++];
    if (marker == 0xD9) return scanned ? std::string() : std::string(kDamagedImage);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
    if (at + 2 > bytes.size()) return kDamagedImage;
    const std::uint32_t length = BigEndian16(bytes, at);
    if (length < 2 || at + length > bytes.size()) return kDamagedImage;
    const std::span<const std::uint8_t> segment = bytes.subspan(at + 2, length - 2);
    at += length;
    if (IsFrameMarker(marker)) {
      if (std::string problem = ReadFrame(segment, marker, outline); !problem.empty()) return problem;
    } else if (marker == 0xC4) {
      if (!ReadHuffmanTables(segment, outline)) return kDamagedImage;
    } else if (marker == 0xDB) {
      ReadQuantTables(segment, outline);
    } else if (marker == 0xE1 && outline.orientation == 1) {
      outline.orientation = ExifOrientation(segment);
    } else if (marker == 0xDA) {
      if (outline.process == 0 || !ScanTablesDefined(segment, outline)) return kDamagedImage;
      scanned = true;
      at = SkipScanData(bytes, at, outline);
    }
  }
}

// Blocks of 8 x 8 samples the frame holds, and the bytes the decoder keeps while it works:
// each component's samples (and for progressive files its coefficients) and the RGB result.
struct Cost {
  std::uint64_t blocks = 0, memory = 0;
};

Cost CostOf(const Outline& outline) {
  std::uint32_t across = 1, down = 1;
  for (const Component& c : outline.components) across = std::max(across, c.across), down = std::max(down, c.down);
  const std::uint64_t unitsAcross = (outline.width + 8 * across - 1) / (8 * across);
  const std::uint64_t unitsDown = (outline.height + 8 * down - 1) / (8 * down);
  Cost cost;
  const std::uint64_t perSample = outline.process == 0xC2 ? 3 : 1;
  for (const Component& c : outline.components) {
    const std::uint64_t blocks = unitsAcross * c.across * unitsDown * c.down;
    cost.blocks += blocks;
    cost.memory += blocks * 64 * perSample;
  }
  cost.memory += std::uint64_t{outline.width} * outline.height * 3;
  return cost;
}

// Where the upright image's pixel (x, y) lies in the stored one of storedWidth x storedHeight.
std::size_t StoredIndex(int orientation, std::uint32_t x, std::uint32_t y, std::uint32_t storedWidth,
                        std::uint32_t storedHeight) {
  std::uint32_t sx = x, sy = y;
  switch (orientation) {
    case 2: sx = storedWidth - 1 - x; break;
    case 3: sx = storedWidth - 1 - x, sy = storedHeight - 1 - y; break;
    case 4: sy = storedHeight - 1 - y; break;
    case 5: sx = y, sy = x; break;
    case 6: sx = y, sy = storedHeight - 1 - x; break;
    case 7: sx = storedWidth - 1 - y, sy = storedHeight - 1 - x; break;
    case 8: sx = storedWidth - 1 - y, sy = x; break;
    default: break;
  }
  return std::size_t{sy} * storedWidth + sx;
}

struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

DecodeResult DecodePixels(std::span<const std::uint8_t> bytes, const Outline& outline, std::int32_t maxWidth,
                          std::int32_t maxHeight) {
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, StbFree> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 3));
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    if (reason && std::strcmp(reason, "outofmem") == 0) return {{}, TooLargeForMemoryReason(outline.width, outline.height)};
    return {{}, kDamagedImage};
  }
  if (static_cast<std::uint32_t>(width) != outline.width || static_cast<std::uint32_t>(height) != outline.height)
    return {{}, kDamagedImage};
  const bool turned = outline.orientation >= 5;
  const std::uint32_t uprightWidth = turned ? outline.height : outline.width;
  const std::uint32_t uprightHeight = turned ? outline.width : outline.height;
  DecodeResult result{BlackPart(uprightWidth, uprightHeight, maxWidth, maxHeight), {}};
  RasterImage& image = result.image;
  for (std::int32_t y = 0; y < image.height; ++y)
    for (std::int32_t x = 0; x < image.width; ++x) {
      const stbi_uc* rgb = pixels.get() + 3 * StoredIndex(outline.orientation, static_cast<std::uint32_t>(x),
                                                          static_cast<std::uint32_t>(y), outline.width, outline.height);
      image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] =
          RgbPixel(rgb[0], rgb[1], rgb[2]);
    }
  return result;
}

}  // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<DecodeResult> DecodeJpeg(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                                       std::int32_t maxHeight) {
  if (!LooksLikeJpeg(bytes)) return std::nullopt;
  Outline outline;
  if (std::string problem = WalkMarkers(bytes, outline); !problem.empty()) return DecodeResult{{}, problem};
  // Baseline, extended and progressive Huffman-coded files; arithmetic coding, lossless and
  // hierarchical files are a kind of JPEG no viewer of ours reads.
  if (outline.process != 0xC0 && outline.process != 0xC1 && outline.process != 0xC2)
    return DecodeResult{{}, kNotAnImage};
  const Cost cost = CostOf(outline);
  // Every block of every component takes at least one bit of scan data.
  if (outline.scanBytes * 8 < cost.blocks) return DecodeResult{{}, kDamagedImage};
  if (cost.memory > kMaxDecodeMemory) return DecodeResult{{}, TooLargeForMemoryReason(outline.width, outline.height)};
  return DecodePixels(bytes, outline, maxWidth, maxHeight);
}

}  // namespace document
