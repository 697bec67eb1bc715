#pragma once
// PNG files read by our own code: every chunk's checksum and the end chunk checked first, then
// the compressed rows inflated one at a time (zlib), so that only the top-left part that lands
// on the picture is kept and a non-interlaced file is inflated no further than that part.
#include <cstdint>
#include <optional>
#include <span>

#include "document/RasterImage.h"

namespace document {

bool LooksLikePng(std::span<const std::uint8_t> bytes);

// The top-left part of at most maxWidth x maxHeight pixels, alpha laid on black and 16-bit
// samples rounded to 8 bits; nothing when the bytes are no PNG file.
std::optional<DecodeResult> DecodePng(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                                      std::int32_t maxHeight);

}  // namespace document
