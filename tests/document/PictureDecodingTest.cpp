// The decoders of Open and Paste on small hand-made files: the pixel rules (16-bit samples
// rounded, alpha and transparent colours on black, low-bit greys, bit masks, GIF frames on a
// black screen), the damage each format can show, and that only the rows that land on the
// picture are decoded. The corpus test (tests/picture-files) plays real files on both programs.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "document/PictureDecoding.h"

namespace documenttest {
namespace {

using Bytes = std::vector<std::uint8_t>;
using document::DecodePicture;

void PutBig32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
void PutLittle(Bytes& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Chunk(Bytes& png, const char* type, const Bytes& body) {
  PutBig32(png, static_cast<std::uint32_t>(body.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  png.insert(png.end(), typed.begin(), typed.end());
  PutBig32(png, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

Bytes Compressed(const Bytes& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  out.resize(size);
  return out;
}

struct PngSpec {
  std::uint32_t width, height;
  std::uint8_t depth, colourType, interlace;
  Bytes rows;  // filtered, each with its filter byte, or a whole pass layout when interlaced
  std::vector<std::pair<const char*, Bytes>> before;  // PLTE, tRNS
};

Bytes Png(const PngSpec& spec, bool withEnd = true) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBig32(header, spec.width);
  PutBig32(header, spec.height);
  header.insert(header.end(), {spec.depth, spec.colourType, 0, 0, spec.interlace});
  Chunk(png, "IHDR", header);
  for (const auto& [type, body] : spec.before) Chunk(png, type, body);
  Chunk(png, "IDAT", Compressed(spec.rows));
  if (withEnd) Chunk(png, "IEND", {});
  return png;
}

std::vector<graphics::Pixel> PixelsOf(const Bytes& bytes, std::int32_t maxWidth = 608, std::int32_t maxHeight = 496) {
  const document::DecodeResult decoded = DecodePicture(bytes, maxWidth, maxHeight);
  EXPECT_EQ(decoded.problem, "");
  return decoded.image.pixels;
}

using Pixels = std::vector<graphics::Pixel>;

TEST(PictureDecoding, PngSamplesBecomePixelsOnBlack) {
  const struct {
    const char* name;
    PngSpec spec;
    Pixels expected;
  } cases[] = {
      {"16-bit samples rounded",
       {3, 1, 16, 2, 0, {0, 0xFF, 0xFF, 0x80, 0x80, 0x00, 0xFF, 0x7F, 0, 0x80, 0, 0x81, 0, 0, 0x80, 0, 0, 0, 0}, {}},
       {0xFF8001, 0x7F8080, 0x000000}},
      {"alpha laid on black", {2, 1, 8, 6, 0, {0, 255, 255, 255, 128, 10, 20, 30, 0}, {}}, {0x808080, 0}},
      {"2-bit greys", {4, 1, 2, 0, 0, {0, 0b00011011}, {}}, {0x000000, 0x555555, 0xAAAAAA, 0xFFFFFF}},
      {"grey and alpha at 16 bits", {1, 1, 16, 4, 0, {0, 0xFF, 0xFF, 0x80, 0x00}, {}}, {0x808080}},
      {"colour key of tRNS", {2, 1, 8, 2, 0, {0, 1, 2, 3, 4, 5, 6}, {{"tRNS", {0, 1, 0, 2, 0, 3}}}}, {0, 0x040506}},
      {"palette with alpha",
       {3, 1, 4, 3, 0, {0, 0x01, 0x20}, {{"PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}}, {"tRNS", {255, 51}}}},
       {0xFF0000, 0x003300, 0x0000FF}},
      {"filters sub and paeth", {2, 2, 8, 0, 0, {1, 10, 5, 4, 1, 1}, {}}, {0x0A0A0A, 0x0F0F0F, 0x0B0B0B, 0x101010}},
  };
  for (const auto& c : cases) EXPECT_EQ(PixelsOf(Png(c.spec)), c.expected) << c.name;
}

TEST(PictureDecoding, InterlacedPngMatchesThePlainOne) {
  // 3 x 3 grey, values 10 * (y * 3 + x): the passes hold (0,0); (0,2) (2,2)... as Adam7 orders them.
  const Bytes plain = {0, 0, 10, 20, 0, 30, 40, 50, 0, 60, 70, 80};
  // Pass 1: (0,0). Pass 4: (2,0). Pass 5: (0,2) (2,2). Pass 6: (1,0) (1,2). Pass 7: rows 1: (0,1) (1,1) (2,1).
  const Bytes passes = {0, 0, 0, 20, 0, 60, 80, 0, 10, 0, 70, 0, 30, 40, 50};
  EXPECT_EQ(PixelsOf(Png({3, 3, 8, 0, 1, passes, {}})), PixelsOf(Png({3, 3, 8, 0, 0, plain, {}})));
}

TEST(PictureDecoding, PngRowsBelowThePictureAreNotDecoded) {
  // Two rows of the four, then the data ends: a picture two rows high never misses the rest.
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBig32(header, 1);
  PutBig32(header, 4);
  header.insert(header.end(), {8, 0, 0, 0, 0});
  Chunk(png, "IHDR", header);
  z_stream stream{};
  deflateInit(&stream, 9);
  Bytes rows = {0, 7, 0, 9}, data(64);
  stream.next_in = rows.data(), stream.avail_in = 4, stream.next_out = data.data(), stream.avail_out = 64;
  deflate(&stream, Z_FULL_FLUSH);
  data.resize(64 - stream.avail_out);
  deflateEnd(&stream);
  Chunk(png, "IDAT", data);
  Chunk(png, "IEND", {});
  EXPECT_EQ(PixelsOf(png, 608, 2), (Pixels{0x070707, 0x090909}));
  EXPECT_EQ(DecodePicture(png, 608, 3).problem, document::kDamagedImage);
}

TEST(PictureDecoding, DamagedAndHugePngRefused) {
  const PngSpec good{1, 1, 8, 0, 0, {0, 5}, {}};
  Bytes badChecksum = Png(good);
  badChecksum[badChecksum.size() - 20] ^= 1;  // inside the data chunk
  const Bytes noEnd = Png(good, false);
  const Bytes huge = Png({20000, 1, 8, 0, 0, {0, 5}, {}});
  const Bytes paletteMissing = Png({1, 1, 8, 3, 0, {0, 0}, {}});
  EXPECT_EQ(DecodePicture(badChecksum, 608, 496).problem, document::kDamagedImage);
  EXPECT_EQ(DecodePicture(noEnd, 608, 496).problem, document::kDamagedImage);
  EXPECT_EQ(DecodePicture(paletteMissing, 608, 496).problem, document::kDamagedImage);
  EXPECT_EQ(DecodePicture(huge, 608, 496).problem, document::TooLargeReason(20000, 1));
  EXPECT_EQ(DecodePicture(Bytes{'P', '6', '\n'}, 608, 496).problem, document::kNotAnImage);
}

// A bitmap file of a header of headerSize bytes (width, top-down height), its masks or palette
// after it, and the pixel data; the offset points at the data unless given.
Bytes Bitmap(std::uint32_t headerSize, std::int32_t width, std::int32_t height, std::uint16_t bits,
             std::uint32_t compression, const Bytes& tables, const Bytes& data, std::uint32_t masksInHeader[4] = nullptr) {
  Bytes header;
  PutLittle(header, headerSize, 4);
  PutLittle(header, static_cast<std::uint32_t>(width), 4);
  PutLittle(header, static_cast<std::uint32_t>(height), 4);
  PutLittle(header, 1, 2);
  PutLittle(header, bits, 2);
  PutLittle(header, compression, 4);
  header.resize(headerSize, 0);
  if (bits <= 8) header[32] = static_cast<std::uint8_t>(tables.size() / 4);  // colours used
  if (masksInHeader)
    for (int i = 0; i < 4; ++i)
      for (int b = 0; b < 4; ++b) header[40 + 4 * i + b] = static_cast<std::uint8_t>(masksInHeader[i] >> (8 * b));
  Bytes file = {'B', 'M'};
  const auto offset = static_cast<std::uint32_t>(14 + header.size() + tables.size());
  PutLittle(file, offset + static_cast<std::uint32_t>(data.size()), 4);
  PutLittle(file, 0, 4);
  PutLittle(file, offset, 4);
  file.insert(file.end(), header.begin(), header.end());
  file.insert(file.end(), tables.begin(), tables.end());
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

TEST(PictureDecoding, BitmapKinds) {
  std::uint32_t rgbaOrder[4] = {0xFF, 0xFF00, 0xFF0000, 0xFF000000};
  const struct {
    const char* name;
    Bytes file;
    Pixels expected;
  } cases[] = {
      {"555: white stays white", Bitmap(40, 2, -1, 16, 0, {}, {0xFF, 0x7F, 0x1C, 0x00}), {0xFFFFFF, 0x000000 | 0xE7}},
      {"565 masks", Bitmap(40, 2, -1, 16, 3, {0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}, {0xFF, 0xFF, 0x20, 0x00}),
       {0xFFFFFF, 0x000400}},
      {"V5 masks in RGBA order, alpha on black",
       Bitmap(124, 2, -1, 32, 3, {}, {200, 100, 50, 255, 200, 100, 50, 0}, rgbaOrder), {0xC86432, 0}},
      {"1-bit palette, bottom-up rows", Bitmap(40, 3, 2, 1, 0, {0, 0, 0, 0, 255, 255, 255, 0}, {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0}),
       {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF}},
      {"run-length 4 bits", Bitmap(40, 4, 1, 4, 2, {0, 0, 0, 0, 0, 0, 255, 0}, {4, 0x01, 0, 1}), {0, 0xFF0000, 0, 0xFF0000}},
      {"run-length 8 bits, absolute run", Bitmap(40, 3, 1, 8, 1, {9, 8, 7, 0, 1, 2, 3, 0}, {0, 3, 1, 0, 1, 0, 0, 1}),
       {0x030201, 0x070809, 0x030201}},
  };
  for (const auto& c : cases) EXPECT_EQ(PixelsOf(c.file), c.expected) << c.name;
}

TEST(PictureDecoding, DamagedBitmapsRefused) {
  Bytes offsetInHeader = Bitmap(40, 1, 1, 24, 0, {}, {1, 2, 3, 0});
  offsetInHeader[10] = 20;
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"data offset inside the header", offsetInHeader},
      {"rows cut short", Bitmap(40, 2, 2, 24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0})},
      {"runs without their end", Bitmap(40, 4, 2, 8, 1, {0, 0, 0, 0}, {4, 0, 0, 0})},
      {"palette beyond the file", Bitmap(40, 1, 1, 8, 0, {0, 0}, {})},
      {"top-down runs", Bitmap(40, 1, -1, 8, 1, {0, 0, 0, 0}, {1, 0, 0, 1})},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodePicture(c.file, 608, 496).problem, document::kDamagedImage) << c.name;
}

// A GIF of the given screen with one frame, its pixels coded with a clear code before each so
// that the code size stays 3 bits (4 colours).
Bytes Gif(std::uint16_t screenWidth, std::uint16_t screenHeight, std::uint8_t background, std::uint16_t left,
          std::uint16_t top, std::uint16_t width, std::uint16_t height, const Bytes& indices, int transparent,
          bool withTrailer = true) {
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a'};
  PutLittle(gif, screenWidth, 2);
  PutLittle(gif, screenHeight, 2);
  gif.insert(gif.end(), {0x81, background, 0, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255});
  if (transparent >= 0) gif.insert(gif.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<std::uint8_t>(transparent), 0});
  gif.push_back(0x2C);
  for (std::uint16_t v : {left, top, width, height}) PutLittle(gif, v, 2);
  gif.insert(gif.end(), {0, 2});
  Bytes data;
  std::uint32_t buffer = 0, held = 0;
  auto put = [&](std::uint32_t code) {
    buffer |= code << held, held += 3;
    while (held >= 8) data.push_back(static_cast<std::uint8_t>(buffer)), buffer >>= 8, held -= 8;
  };
  for (std::uint8_t index : indices) put(4), put(index);
  put(5);
  if (held > 0) data.push_back(static_cast<std::uint8_t>(buffer));
  gif.push_back(static_cast<std::uint8_t>(data.size()));
  gif.insert(gif.end(), data.begin(), data.end());
  gif.push_back(0);
  if (withTrailer) gif.push_back(0x3B);
  return gif;
}

TEST(PictureDecoding, GifFrameAtItsPlaceOnABlackScreen) {
  // Colours white, red, green, blue. Screen 4 x 3 whose background colour is red; a 2 x 2 frame
  // at (1, 1) of green, transparent blue, red, white.
  const Bytes gif = Gif(4, 3, 1, 1, 1, 2, 2, {2, 3, 1, 0}, 3);
  EXPECT_EQ(PixelsOf(gif), (Pixels{0, 0, 0, 0,  //
                                   0, 0x00FF00, 0, 0,  //
                                   0, 0xFF0000, 0xFFFFFF, 0}));
  EXPECT_EQ(PixelsOf(gif, 2, 2), (Pixels{0, 0, 0, 0x00FF00}));
  EXPECT_EQ(DecodePicture(Gif(4, 3, 1, 1, 1, 2, 2, {2, 3, 1, 0}, 3, false), 608, 496).problem, document::kDamagedImage);
  EXPECT_EQ(DecodePicture(Gif(4, 3, 1, 1, 1, 2, 2, {2, 3, 1}, 3), 608, 496).problem, document::kDamagedImage);
  EXPECT_EQ(DecodePicture(Gif(20000, 3, 1, 1, 1, 2, 2, {2, 3, 1, 0}, 3), 608, 496).problem,
            document::TooLargeReason(20000, 3));
}

}  // namespace
}  // namespace documenttest
