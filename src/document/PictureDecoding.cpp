#include "document/PictureDecoding.h"

#include "document/BmpFormat.h"
#include "document/GifFormat.h"
#include "document/JpegFormat.h"
#include "document/PngFormat.h"

namespace document {

DecodeResult DecodePicture(std::span<const std::uint8_t> bytes, std::int32_t maxWidth, std::int32_t maxHeight) {
  for (auto* decode : {DecodePng, DecodeBmp, DecodeJpeg, DecodeGif})
    if (std::optional<DecodeResult> decoded = decode(bytes, maxWidth, maxHeight)) return std::move(*decoded);
  return {{}, kNotAnImage};
}

}  // namespace document
