#include "QtImageCodecs.h"

#include <QBuffer>
#include <QImageWriter>

#include "document/PictureFiles.h"

namespace document::qt {

QImage ViewOf(const graphics::TBitmap& picture) {
  // The row length is given explicitly because the picture's rows are packed, and the RGB32 format
  // ignores the top byte of each pixel.
  return QImage(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                picture.Width() * static_cast<int>(sizeof(graphics::Pixel)), QImage::Format_RGB32);
}

// Premultiplied pixels are the colours laid on black.
RasterImage CutOnBlack(const QImage& image, std::int32_t maxWidth, std::int32_t maxHeight) {
  // Cutting comes before converting, so only the kept part is converted. White at alpha 128
  // becomes grey 128, just as it would look over black.
  const QImage cut = image.copy(0, 0, CutSide(image.width(), maxWidth), CutSide(image.height(), maxHeight))
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  RasterImage result{cut.width(), cut.height(), {}};
  result.pixels.reserve(static_cast<std::size_t>(cut.width()) * static_cast<std::size_t>(cut.height()));
  for (int y = 0; y < cut.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(cut.constScanLine(y));
    // The alpha byte is dropped once the colours are premultiplied, leaving 0x00RRGGBB.
    for (int x = 0; x < cut.width(); ++x) result.pixels.push_back(row[x] & 0x00FFFFFFu);
  }
  return result;
}

EncodeResult QtImageCodecs::EncodePng(const graphics::TBitmap& picture) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(ViewOf(picture))) return {{}, writer.errorString().toStdString()};
  return {std::vector<std::uint8_t>(data.begin(), data.end()), {}};
}

}  // namespace document::qt

namespace document {

std::unique_ptr<ImageCodecs> CreatePlatformCodecs() {
  return std::make_unique<qt::QtImageCodecs>();
}

}  // namespace document
