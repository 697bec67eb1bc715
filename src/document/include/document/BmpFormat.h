#pragma once
// Windows bitmap files in plain C++: written as 24-bit uncompressed rows, bottom-up, as the
// platform's own programs write them; read in every kind the platforms' viewers read: 1, 4
// and 8 bits with a palette (also run-length compressed), 16 and 32 bits with colour masks
// in any order (alpha laid on black), 24 bits; either row order; every header size.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "document/RasterImage.h"

namespace document {

std::vector<std::uint8_t> EncodeBmp(const graphics::TBitmap& picture);

// Whether the bytes begin like a bitmap file.
bool LooksLikeBmp(std::span<const std::uint8_t> bytes);

// The top-left part of at most maxWidth x maxHeight pixels; nothing when the bytes are no
// bitmap file. A file whose header promises more than the data holds, whose pixel data lies
// outside the file or inside its headers, or an image larger than kMaxImageSide, is refused
// with the reason.
std::optional<DecodeResult> DecodeBmp(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                                      std::int32_t maxHeight);

}  // namespace document
