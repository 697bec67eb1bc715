#include "document/RasterImage.h"

#include <algorithm>
#include <cstring>

namespace document {

std::string TooLargeReason(std::int64_t width, std::int64_t height) {
  return "obrázok je príliš veľký (" + std::to_string(width) + " × " + std::to_string(height) +
         " bodov, najviac " + std::to_string(kMaxImageSide) + " × " + std::to_string(kMaxImageSide) + ")";
}

std::string TooLargeForMemoryReason(std::int64_t width, std::int64_t height) {
  return "obrázok je príliš veľký na pamäť programu (" + std::to_string(width) + " × " + std::to_string(height) +
         " bodov)";
}

std::string FileTooLargeForMemoryReason(std::uint64_t bytes) {
  return "súbor je príliš veľký na pamäť programu (" + std::to_string(bytes >> 20) + " MB, najviac " +
         std::to_string(kMaxFileBytes >> 20) + " MB)";
}

RasterImage BlackPart(std::int64_t width, std::int64_t height, std::int32_t maxWidth, std::int32_t maxHeight) {
  RasterImage image{CutSide(width, maxWidth), CutSide(height, maxHeight), {}};
  image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);
  return image;
}

graphics::TBitmap OnBlack(const RasterImage& image, std::int32_t width, std::int32_t height) {
  graphics::TBitmap picture(width, height);
  // Copying at (0, 0) keeps the top-left corner: a 300-pixel row on a 200-pixel picture loses its
  // last 100.
  picture.CopyFrom(AsBitmap(image), 0, 0);
  return picture;
}

graphics::TBitmap AsBitmap(const RasterImage& image) {
  graphics::TBitmap bitmap(image.width, image.height);
  // An image without pixels leaves before a write pointer is requested.
  if (bitmap.Empty()) return bitmap;
  graphics::Pixel* bits = bitmap.BeginWrite(bitmap.BoundsRect());
  std::copy(image.pixels.begin(), image.pixels.end(), bits);
  return bitmap;
}

RasterImage FromBitmap(const graphics::TBitmap& picture) {
  RasterImage image{picture.Width(), picture.Height(), {}};
  // Without pixel storage the vector stays empty.
  if (const graphics::Pixel* bits = picture.Bits())
    image.pixels.assign(bits, bits + static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  return image;
}

}  // namespace document
