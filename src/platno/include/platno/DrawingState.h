#pragma once
// The drawing state of the window module, shared by the drawing handlers: one instance each
// for the life of the process.
#include <cstdint>
#include <memory>

#include "graphics/Bitmap.h"

namespace platno {

enum TRezim : std::int32_t { reCiara = 0, reObdlznik = 1, reElipsa = 2, rePero = 3 };

extern bool drawing;                             // a drag is in progress on the drawing area
extern TRezim rezim;                             // the current tool
extern std::int32_t x0, y0;                      // anchor of the current shape
extern std::unique_ptr<graphics::TBitmap> bmp;  // snapshot taken at the last press with a shape tool

}  // namespace platno
