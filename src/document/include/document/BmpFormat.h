#pragma once
// Windows bitmap files in plain C++: written as 24-bit uncompressed rows, bottom-up, as the
// platform's own programs write them; read when 24- or 32-bit uncompressed, either row order.
// Other bitmap files (palettes, run-length compression) are left to the platform's decoder.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "document/RasterImage.h"

namespace document {

std::vector<std::uint8_t> EncodeBmp(const graphics::TBitmap& picture);

// Whether the bytes begin like a bitmap file.
bool LooksLikeBmp(std::span<const std::uint8_t> bytes);

// The top-left part of at most maxWidth x maxHeight pixels; nothing when this reader does not
// handle this kind of bitmap file. A file whose header promises more than the data holds, or
// an image larger than kMaxImageSide, is refused with the reason.
std::optional<DecodeResult> DecodeBmp(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                                      std::int32_t maxHeight);

}  // namespace document
