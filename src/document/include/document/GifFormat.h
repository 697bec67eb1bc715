#pragma once
// GIF files read by our own code: the first image, at its place on the logical screen, the
// rest of the screen black, transparent pixels black. The whole block structure up to the
// trailer is checked first, so a cut file is refused; only the part of the screen that lands
// on the picture is kept.
#include <cstdint>
#include <optional>
#include <span>

#include "document/RasterImage.h"

namespace document {

bool LooksLikeGif(std::span<const std::uint8_t> bytes);

// The top-left part of at most maxWidth x maxHeight pixels of the screen; nothing when the
// bytes are no GIF file.
std::optional<DecodeResult> DecodeGif(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                                      std::int32_t maxHeight);

}  // namespace document
