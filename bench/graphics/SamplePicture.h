#pragma once
// Pictures that hold something, as the user's drawing would, made with the canvas itself.
#include <cstdint>

#include "graphics/Bitmap.h"

namespace bench {

constexpr std::int32_t kPictureWidth = 608;  // the drawing area of the program's window
constexpr std::int32_t kPictureHeight = 496;

// A hatched background with ellipses and lines over the whole bitmap; seed varies the shapes.
void PaintSample(graphics::TBitmap& picture, int seed);

}  // namespace bench
