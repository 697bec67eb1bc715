#pragma once
// The one way both programs read picture bytes, from a file (Open) or from the clipboard
// (Paste): the kind told by the first bytes, PNG, BMP, JPEG or GIF, each checked for damage
// before its pixels are decoded, and only the part that lands on the picture kept.
#include <cstdint>
#include <span>

#include "document/RasterImage.h"

namespace document {

// The top-left part of at most maxWidth x maxHeight pixels, on black; or why not, in the
// user's words: kNotAnImage, kDamagedImage, TooLargeReason or TooLargeForMemoryReason.
DecodeResult DecodePicture(std::span<const std::uint8_t> bytes, std::int32_t maxWidth, std::int32_t maxHeight);

}  // namespace document
