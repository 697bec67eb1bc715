#include "RegionUnion.h"

#include <algorithm>
#include <utility>

namespace ui::qt {
namespace {

using Span = std::pair<int, int>;  // columns [first, second)

// The columns that the rectangles cover, sorted, overlapping and touching ones joined.
void JoinSpans(std::vector<Span>& spans) {
  std::sort(spans.begin(), spans.end());
  std::size_t kept = 0;
  for (const Span& s : spans) {
    if (kept > 0 && s.first <= spans[kept - 1].second) {
      spans[kept - 1].second = std::max(spans[kept - 1].second, s.second);
    } else {
      spans[kept++] = s;
    }
  }
  spans.resize(kept);
}

}  // namespace

// Rows are cut into bands at every top and bottom edge; within a band the same rectangles
// cover every row, so its columns are the joined spans of those rectangles. A band whose
// columns equal the band above it extends that band's rectangles. The result is the form a
// region keeps (bands top to bottom, rectangles left to right, none touching), which
// QRegion::setRects takes as it is.
// The lists are kept between calls (one per thread), cleared each time: a move's union
// otherwise paid a dozen allocations, a fifth of its time.
QRegion UnionOf(const std::vector<QRect>& rects) {
  thread_local std::vector<QRect> byTop, out, active;
  thread_local std::vector<int> edges;
  thread_local std::vector<Span> spans, above;
  byTop.clear();
  edges.clear();
  out.clear();
  active.clear();
  spans.clear();
  above.clear();
  for (const QRect& r : rects) {
    if (r.isEmpty()) continue;
    byTop.push_back(r);
    edges.push_back(r.top());
    edges.push_back(r.bottom() + 1);
  }
  std::sort(byTop.begin(), byTop.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::size_t next = 0, aboveFirst = 0;
  int aboveEnd = 0;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i], end = edges[i + 1];
    std::erase_if(active, [top](const QRect& r) { return r.bottom() < top; });
    while (next < byTop.size() && byTop[next].top() <= top) active.push_back(byTop[next++]);
    spans.clear();
    for (const QRect& r : active) spans.emplace_back(r.left(), r.right() + 1);
    JoinSpans(spans);
    if (spans.empty()) {
      above.clear();
      continue;
    }
    if (spans == above && aboveEnd == top) {
      for (std::size_t k = aboveFirst; k < out.size(); ++k) out[k].setBottom(end - 1);
    } else {
      aboveFirst = out.size();
      for (const Span& s : spans) out.emplace_back(QPoint(s.first, top), QPoint(s.second - 1, end - 1));
      std::swap(above, spans);
    }
    aboveEnd = end;
  }
  QRegion region;
  region.setRects(out.data(), static_cast<int>(out.size()));
  return region;
}

}  // namespace ui::qt
