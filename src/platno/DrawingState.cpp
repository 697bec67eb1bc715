/*
 * Defines the drag state shared by the mouse handlers; bmp stays null until FormCreate.
 */
#include "platno/DrawingState.h"

namespace platno {

bool drawing = false;
TRezim rezim = reCiara;
std::int32_t x0 = 0, y0 = 0;
std::unique_ptr<graphics::TBitmap> bmp;

}  // namespace platno
