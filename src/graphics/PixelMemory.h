#pragma once
// Memory for a bitmap's pixels. A picture-size block has a mapping of its own, so that the
// system gets it back when it is freed: from the heap, a freed block of that size stays with
// the process (the history drops dozens of them at once). The last freed block is kept for
// the next block of its size that needs no zeros, which saves its page faults during a drag
// (each drag copies the picture once).
#include <cstddef>

#include "graphics/Color.h"

namespace graphics {

enum class PixelFill { Zeroed, Uninitialized };

// count > 0 pixels; throws std::bad_alloc when there is no memory.
Pixel* AllocatePixels(std::size_t count, PixelFill fill);
// p from AllocatePixels(count, ...).
void FreePixels(Pixel* p, std::size_t count);

// The bytes from which a block has a mapping of its own.
constexpr std::size_t kOwnMappingBytes = std::size_t{256} << 10;

}  // namespace graphics
