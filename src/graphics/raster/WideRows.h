#pragma once
// Collects the pieces of a wide-pen shape (discs, bands) row by row within the clip and
// reports their union once: each pixel exactly once, rows merged into the fewest spans.
#include <cstdint>
#include <utility>
#include <vector>

#include "raster/Spans.h"
#include "graphics/Rect.h"

namespace graphics::raster {

class RowSpans {
 public:
  explicit RowSpans(const TRect& clip);
  ~RowSpans();
  RowSpans(const RowSpans&) = delete;
  RowSpans& operator=(const RowSpans&) = delete;

  std::int64_t Left() const { return clip_.Left; }
  std::int64_t Right() const { return clip_.Right; }
  std::int64_t Top() const { return clip_.Top; }
  std::int64_t Bottom() const { return clip_.Bottom; }
  // Adds [x0, x1) on row y; anything outside the clip is dropped.
  void Add(std::int64_t y, std::int64_t x0, std::int64_t x1);
  void Emit(const SpanSink& sink);

 private:
  using Row = std::vector<std::pair<std::int64_t, std::int64_t>>;

  TRect clip_;
  std::vector<Row> rows_;  // may hold more rows than the clip; those past it stay empty
  std::size_t rowCount_ = 0;
};

}  // namespace graphics::raster
