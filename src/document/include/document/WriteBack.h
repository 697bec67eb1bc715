#pragma once
// Whether Save may write the picture back over the file it was opened from without asking:
// only when the file holds nothing that the picture would lose, that is a PNG or a bitmap file
// of exactly the picture's size, 8 bits per colour channel and no transparency.
#include <cstddef>
#include <cstdint>
#include <span>

namespace document {

// How many of the file's first bytes the rule reads: a PNG's chunks before its image data lie
// within them in every file seen; one whose data starts later is asked about.
constexpr std::size_t kWriteBackHeadBytes = 64 * 1024;

bool CanWriteBack(std::span<const std::uint8_t> head, std::int32_t width, std::int32_t height);

}  // namespace document
