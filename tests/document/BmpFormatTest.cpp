// Bitmap files: what we write reads back pixel for pixel, in either row order and with the
// row padding of every width; damaged, huge and unusual files are refused or handed on.
#include <gtest/gtest.h>

#include "WindowHistory.h"
#include "document/BmpFormat.h"

namespace documenttest {
namespace {

using document::DecodeBmp;
using document::EncodeBmp;

// Every pixel different, so a swapped channel, row or column shows.
graphics::TBitmap Gradient(std::int32_t width, std::int32_t height) {
  graphics::TBitmap bitmap(width, height);
  graphics::Pixel* bits = bitmap.BeginWrite(bitmap.BoundsRect());
  // Pixels lie row after row without padding. Each byte wraps at 256; the pixel at x = 1, y = 2 is
  // 0x070A03.
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      bits[y * width + x] = static_cast<graphics::Pixel>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x + y) & 0xFF));
  return bitmap;
}

// Little-endian, as BMP headers store numbers: -9 becomes F7 FF FF FF. All four bytes from at
// onwards must already exist, since nothing here grows the vector.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(BmpFormat, RoundTripForEveryRowPadding) {
  // Widths 1 to 5 need 1, 2, 3, 0 and 1 padding bytes per row, so each possible padding occurs;
  // 608 is the width of the real picture.
  for (std::int32_t width : {1, 2, 3, 4, 5, 608}) {
    const graphics::TBitmap picture = Gradient(width, 7);
    const std::vector<std::uint8_t> bytes = EncodeBmp(picture);
    // The two headers take 14 + 40 = 54 bytes. For width 5 a row of 15 bytes is stored as 16, so 7
    // rows make 112 and the file 166.
    EXPECT_EQ(bytes.size(), 54u + static_cast<std::size_t>((width * 3 + 3) / 4 * 4) * 7u) << width;
    const auto decoded = DecodeBmp(bytes, 608, 496);
    ASSERT_TRUE(decoded) << width;
    ASSERT_EQ(decoded->problem, "") << width;
    EXPECT_TRUE(SamePixels(document::AsBitmap(decoded->image), picture)) << width;
  }
}

TEST(BmpFormat, TopDownRowsAndCutToThePicture) {
  const graphics::TBitmap picture = Gradient(12, 9);
  std::vector<std::uint8_t> bytes = EncodeBmp(picture);
  // The same rows stored top row first, told by a negative height.
  std::vector<std::uint8_t> topDown = bytes;
  // 12 pixels of 3 bytes make 36, already a multiple of four, so whole rows can be moved without
  // minding padding.
  const std::size_t row = 36;
  for (std::size_t y = 0; y < 9; ++y)
    std::copy_n(bytes.begin() + 54 + static_cast<std::ptrdiff_t>((8 - y) * row), row,
                topDown.begin() + 54 + static_cast<std::ptrdiff_t>(y * row));
  Put32(topDown, 22, static_cast<std::uint32_t>(-9));
  for (const auto& file : {bytes, topDown}) {
    // The cut must keep the top-left corner. In the bottom-up file those four rows are stored
    // last, in the top-down file first.
    const auto decoded = DecodeBmp(file, 5, 4);
    ASSERT_TRUE(decoded && decoded->problem.empty());
    ASSERT_EQ(decoded->image.width, 5);
    ASSERT_EQ(decoded->image.height, 4);
    for (std::int32_t y = 0; y < 4; ++y)
      for (std::int32_t x = 0; x < 5; ++x)
        EXPECT_EQ(decoded->image.pixels[static_cast<std::size_t>(y * 5 + x)], picture.PixelAt(x, y)) << x << "," << y;
  }
}

TEST(BmpFormat, RefusesDamagedAndHugeFiles) {
  const std::vector<std::uint8_t> good = EncodeBmp(Gradient(10, 10));
  std::vector<std::uint8_t> truncated(good.begin(), good.end() - 5);
  std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 20);
  // The pixel data stays that of a 10 x 10 image, so this file is also far too short for its
  // header. Expecting the size reason shows that the limit is tested before the length.
  std::vector<std::uint8_t> huge = good;
  Put32(huge, 18, 100000);
  Put32(huge, 22, 100000);
  std::vector<std::uint8_t> zeroWidth = good;
  Put32(zeroWidth, 18, 0);
  const struct {
    const char* name;
    const std::vector<std::uint8_t>& bytes;
    std::string problem;
  } cases[] = {
      {"truncated rows", truncated, document::kDamagedImage},
      {"header cut short", headerOnly, document::kDamagedImage},
      {"huge header", huge, document::TooLargeReason(100000, 100000)},
      {"zero width", zeroWidth, document::kDamagedImage},
  };
  for (const auto& c : cases) {
    const auto decoded = DecodeBmp(c.bytes, 608, 496);
    // A damaged BMP still counts as a BMP: the result is present and carries a problem but no
    // pixels. An empty optional is kept for files of another kind.
    ASSERT_TRUE(decoded) << c.name;
    EXPECT_EQ(decoded->problem, c.problem) << c.name;
    EXPECT_TRUE(decoded->image.pixels.empty()) << c.name;
  }
}

TEST(BmpFormat, OtherFilesAreNoBitmaps) {
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_FALSE(DecodeBmp(png, 608, 496));
}

}  // namespace
}  // namespace documenttest
