#pragma once
// PNG, JPEG, GIF (first frame) and the other formats of the platform's imaging component
// (WIC), which ships with Windows: no library beside the program.
#include <span>

#include "document/PlatformServices.h"

namespace document::win32 {

class WicImageCodecs final : public ImageCodecs {
 public:
  DecodeResult DecodeImage(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                           std::int32_t maxHeight) override;
  EncodeResult EncodePng(const graphics::TBitmap& picture) override;
};

}  // namespace document::win32
