/*
 * Gathers half-open spans per row, clipped as they arrive, and leaves sorting and merging to Emit,
 * so pieces may be added in any order and may overlap.
 */
#include "raster/wide_rows.h"

#include <algorithm>

namespace graphics::raster {

RowSpans::RowSpans(const TRect& clip) : clip_(clip.IsEmpty() ? TRect{} : clip) {
  rows_.resize(static_cast<std::size_t>(clip_.Height()));
}

void RowSpans::Add(std::int64_t y, std::int64_t x0, std::int64_t x1) {
  if (y < clip_.Top || y >= clip_.Bottom) return;
  x0 = std::max<std::int64_t>(x0, clip_.Left);
  x1 = std::min<std::int64_t>(x1, clip_.Right);
  if (x0 < x1) rows_[static_cast<std::size_t>(y - clip_.Top)].emplace_back(x0, x1);
}

void RowSpans::Emit(const SpanSink& sink) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    auto& row = rows_[i];
    if (row.empty()) continue;
    std::sort(row.begin(), row.end());
    const auto y = static_cast<std::int32_t>(clip_.Top + static_cast<std::int64_t>(i));
    std::int64_t start = row.front().first, end = row.front().second;
    for (const auto& [x0, x1] : row) {
      // Strictly greater, so touching spans join: [2, 5) and [5, 8) become [2, 8), while [9, 10)
      // starts a new one.
      if (x0 > end) {
        sink(y, static_cast<std::int32_t>(start), static_cast<std::int32_t>(end));
        start = x0;
      }
      // A later span can lie inside an earlier one, as [2, 4) in [0, 10), so the end must not move
      // back.
      end = std::max(end, x1);
    }
    sink(y, static_cast<std::int32_t>(start), static_cast<std::int32_t>(end));
    row.clear();
  }
}

}  // namespace graphics::raster
