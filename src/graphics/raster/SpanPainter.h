#pragma once
// Paints horizontal runs of pixels in one colour, solid or as one of GDI's hatch patterns.
#include <cstddef>
#include <cstdint>

#include "graphics/Color.h"
#include "graphics/PenBrush.h"
#include "graphics/Rect.h"
#include "raster/Fill.h"

namespace graphics::raster {

// The writable pixels of a bitmap: rows top-down, stride pixels apart.
struct PixelGrid {
  Pixel* bits = nullptr;
  std::int32_t stride = 0;
  Pixel* Row(std::int32_t y) const { return bits + static_cast<std::ptrdiff_t>(y) * stride; }
};

class SpanPainter {
 public:
  // A pen paints solid; a brush paints as its style says (bsClear: nothing).
  static SpanPainter Solid(Pixel color) { return SpanPainter(color, bsSolid); }
  SpanPainter(Pixel color, TBrushStyle style);

  bool PaintsNothing() const { return clear_; }
  bool Solid() const { return !clear_ && !hatch_; }

  // Paints the run [x0, x1) of row y; callers clip. Hatches are 8 by 8 cells anchored at
  // (0, 0) with a transparent background. Returns the columns actually painted, [first, last + 1),
  // or an empty pair (first == last) when no pixel of the run belongs to the pattern.
  struct Columns {
    std::int32_t first = 0, last = 0;
  };
  Columns Paint(PixelGrid px, std::int32_t y, std::int32_t x0, std::int32_t x1) const {
    if (clear_ || x0 >= x1) return {};
    if (!hatch_) {
      FillPixels(px.Row(y) + x0, x1 - x0, color_);
      return {x0, x1};
    }
    return PaintHatch(px, y, x0, x1);
  }

  // A solid painter paints the rows [y0, y1) whole (x from 0 to the stride) as one run,
  // since the rows lie end to end in memory.
  void PaintRows(PixelGrid px, std::int32_t y0, std::int32_t y1) const {
    if (Solid() && y0 < y1) FillPixels(px.Row(y0), static_cast<std::ptrdiff_t>(y1 - y0) * px.stride, color_);
  }

 private:
  Columns PaintHatch(PixelGrid px, std::int32_t y, std::int32_t x0, std::int32_t x1) const;

  Pixel color_;
  const std::uint8_t* hatch_ = nullptr;  // 8 row masks, bit c = column c; nullptr: solid
  bool clear_ = false;
};

}  // namespace graphics::raster
