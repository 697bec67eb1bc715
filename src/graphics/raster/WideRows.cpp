#include "raster/WideRows.h"

#include <algorithm>

namespace graphics::raster {

namespace {

// The emptied rows of the last shape on this thread, lent to the next one so that a wide
// pen allocates no memory per row once the rows have grown (a RowSpans made while another
// holds them starts with rows of its own).
thread_local std::vector<std::vector<std::pair<std::int64_t, std::int64_t>>> spareRows;

}  // namespace

RowSpans::RowSpans(const TRect& clip)
    : clip_(clip.IsEmpty() ? TRect{} : clip), rowCount_(static_cast<std::size_t>(clip_.Height())) {
  rows_.swap(spareRows);
  if (rows_.size() < rowCount_) rows_.resize(rowCount_);
}

RowSpans::~RowSpans() {
  for (std::size_t i = 0; i < rowCount_; ++i) rows_[i].clear();
  if (rows_.size() > spareRows.size()) rows_.swap(spareRows);
}

// Each row keeps its union as a few sorted, disjoint spans, merged as pieces arrive: the
// discs along an outline overlap heavily, so a row rarely holds more than two or three.
void RowSpans::Add(std::int64_t y, std::int64_t x0, std::int64_t x1) {
  if (y < clip_.Top || y >= clip_.Bottom) return;
  x0 = std::max<std::int64_t>(x0, clip_.Left);
  x1 = std::min<std::int64_t>(x1, clip_.Right);
  if (x0 >= x1) return;
  auto& row = rows_[static_cast<std::size_t>(y - clip_.Top)];
  // The first span that ends at or after x0 may touch the new one; so may the ones after it.
  auto first = std::lower_bound(row.begin(), row.end(), x0, [](const auto& span, std::int64_t x) { return span.second < x; });
  auto last = first;
  while (last != row.end() && last->first <= x1) {
    x0 = std::min(x0, last->first);
    x1 = std::max(x1, last->second);
    ++last;
  }
  if (first == last) {
    row.insert(first, {x0, x1});
  } else {
    *first = {x0, x1};
    row.erase(first + 1, last);
  }
}

void RowSpans::Emit(const SpanSink& sink) {
  for (std::size_t i = 0; i < rowCount_; ++i) {
    const auto y = static_cast<std::int32_t>(clip_.Top + static_cast<std::int64_t>(i));
    for (const auto& [x0, x1] : rows_[i]) sink(y, static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1));
    rows_[i].clear();
  }
}

}  // namespace graphics::raster
