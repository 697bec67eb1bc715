#pragma once
// The picture and the clipboard's images as Qt's images, and Qt's PNG encoder.
#include <QImage>

#include <span>

#include "document/PlatformServices.h"

namespace document::qt {

// Shares the picture's pixels: valid while the picture is not written.
QImage ViewOf(const graphics::TBitmap& picture);

// The top-left maxWidth x maxHeight pixels, transparent ones laid on black.
RasterImage CutOnBlack(const QImage& image, std::int32_t maxWidth, std::int32_t maxHeight);

class QtImageCodecs final : public ImageCodecs {
 public:
  EncodeResult EncodePng(const graphics::TBitmap& picture) override;
};

}  // namespace document::qt
