#pragma once
// JPEG files: our own walk over the markers first (the size from the frame header before any
// pixel, every segment inside the file, scan data enough for the blocks the frame promises,
// the end marker), then stb_image decodes the pixels, the same code on both programs, and the
// orientation its EXIF data asks for turns the image upright.
#include <cstdint>
#include <optional>
#include <span>

#include "document/RasterImage.h"

namespace document {

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

// The top-left part of at most maxWidth x maxHeight pixels of the upright image; nothing when
// the bytes are no JPEG file. A file whose decoding would take more than kMaxDecodeMemory is
// refused as too large for memory.
std::optional<DecodeResult> DecodeJpeg(std::span<const std::uint8_t> bytes, std::int32_t maxWidth,
                                       std::int32_t maxHeight);

}  // namespace document
