#pragma once
// Drawing on one bitmap with GDI's pixel rules: 1-pixel lines leave out their end point,
// rectangles and ellipses take their corners in either order and leave out the right column
// and bottom row, wide pens are bands with round caps and joins, hatches are 8 by 8 cells
// anchored at the picture's origin with a transparent background. Everything is clipped to
// the bitmap; any 32-bit coordinate is safe and no operation costs more than the picture.
// Each drawing operation returns the rectangle it changed and reports it through OnChange,
// as a few smaller rectangles when the operation changed only an outline.
#include <cstdint>
#include <functional>

#include "graphics/Bitmap.h"
#include "graphics/PenBrush.h"
#include "graphics/Rect.h"
#include "graphics/Region.h"

namespace graphics {
namespace raster {
class SpanPainter;
}

class TCanvas {
 public:
  explicit TCanvas(TBitmap& target) : target_(target) {}

  TPen Pen;
  TBrush Brush;

  TPoint PenPos() const { return penPos_; }
  void MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }
  TRect LineTo(std::int32_t x, std::int32_t y);
  TRect Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  TRect Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  TRect FillRect(const TRect& r);
  TRect Draw(std::int32_t x, std::int32_t y, const TBitmap& source);

  TBitmap& Bitmap() { return target_; }
  const TBitmap& Bitmap() const { return target_; }

  // Called after each operation that changed pixels, once for each rectangle it changed
  // (never empty): the bounding box of what a filled shape, a fill or a copy changed, or a
  // few rectangles along an outline or a line that together hold what it changed.
  std::function<void(const TRect&)> OnChange;

 private:
  TRect Changed(const TRegion& parts);  // reports each part; returns their bounds
  TRegion DrawRectangle(const TRect& box);  // box normalized; reports nothing
  TRegion DrawThinEllipse(const TRect& box, const TRect& claim, const raster::SpanPainter& brush,
                          const raster::SpanPainter& pen);

  TBitmap& target_;
  TPoint penPos_{};
};

}  // namespace graphics
