#pragma once
// A decoded image, or the top-left part of one, ready to go on the picture: 0x00RRGGBB pixels,
// top-down rows, transparent pixels already laid on black.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Bitmap.h"

namespace document {

struct RasterImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<graphics::Pixel> pixels;  // width * height
};

// Decoding either gives the image or says, in the user's words, why not.
struct DecodeResult {
  RasterImage image;
  std::string problem;  // empty when the image was decoded
};

// The largest image a file may hold: anything bigger is refused before it is decoded.
constexpr std::int64_t kMaxImageSide = 16384;

// Reasons shown to the user after "Obrázok sa nepodarilo otvoriť: FILE: ".
inline const char* const kNotAnImage = "súbor nie je obrázok v známom formáte";
inline const char* const kDamagedImage = "súbor je poškodený";
std::string TooLargeReason(std::int64_t width, std::int64_t height);
std::string TooLargeForMemoryReason(std::int64_t width, std::int64_t height);
std::string FileTooLargeForMemoryReason(std::uint64_t bytes);

// The largest file that is read: files are read whole before they are decoded, and the 32-bit
// program has room for the reading of one this large (a 16384 x 16384 bitmap of 268 MB fails
// to allocate there). Only uncompressed bitmaps of more than about 11000 x 11000 pixels are
// this large.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{128} << 20;

// The most working memory a decoder may take for one file, the same on both programs so that
// a file gets the same verdict on each; the 32-bit program has room for it beside the window.
constexpr std::uint64_t kMaxDecodeMemory = std::uint64_t{512} << 20;

// A sample of maxValue steps with its alpha laid on black, rounded to 8 bits.
inline std::uint32_t OnBlackSample(std::uint32_t value, std::uint32_t alpha, std::uint32_t maxValue) {
  const std::uint64_t full = std::uint64_t{maxValue} * maxValue;
  return static_cast<std::uint32_t>((std::uint64_t{value} * alpha * 255 * 2 + full) / (2 * full));
}

inline graphics::Pixel RgbPixel(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return static_cast<graphics::Pixel>(red << 16 | green << 8 | blue);
}

// The rectangle of an image of that size that lands on a picture of that size at (0, 0).
inline std::int32_t CutSide(std::int64_t imageSide, std::int32_t pictureSide) {
  return static_cast<std::int32_t>(imageSide < pictureSide ? imageSide : pictureSide);
}

// A black image of the part of a width x height image that lands on a maxWidth x maxHeight
// picture, for a decoder to fill.
RasterImage BlackPart(std::int64_t width, std::int64_t height, std::int32_t maxWidth, std::int32_t maxHeight);

// A picture-sized bitmap: the image at the top-left corner on black, cut at the right and bottom.
graphics::TBitmap OnBlack(const RasterImage& image, std::int32_t width, std::int32_t height);

// The image as a bitmap of its own size.
graphics::TBitmap AsBitmap(const RasterImage& image);

// The picture's pixels as an image.
RasterImage FromBitmap(const graphics::TBitmap& picture);

}  // namespace document
