#include "raster/WideRows.h"

#include <algorithm>
#include <utility>

namespace graphics::raster {

namespace {

using SpanRow = std::vector<std::pair<std::int64_t, std::int64_t>>;

}  // namespace

// The emptied lists of the last shape on this thread, lent to the next one (a RowSpans made
// while another holds them starts with lists of its own).
RowSpans::Lists& RowSpans::Spare() {
  thread_local Lists spare;
  return spare;
}

RowSpans::RowSpans(const TRect& clip)
    : clip_(clip.IsEmpty() ? TRect{} : clip), rowCount_(static_cast<std::size_t>(clip_.Height())) {
  std::swap(lists_, Spare());
  if (lists_.rows.size() < rowCount_) lists_.rows.resize(rowCount_);
}

RowSpans::~RowSpans() {
  for (std::size_t i = 0; i < rowCount_; ++i) lists_.rows[i].clear();
  lists_.blocks.clear();
  if (lists_.rows.size() > Spare().rows.size()) std::swap(lists_, Spare());
}

// Each row keeps its union as a few sorted, disjoint spans, merged as pieces arrive: the
// discs along an outline overlap heavily, so a row rarely holds more than two or three.
void RowSpans::Add(std::int64_t y, std::int64_t x0, std::int64_t x1) {
  if (y < clip_.Top || y >= clip_.Bottom) return;
  x0 = std::max<std::int64_t>(x0, clip_.Left);
  x1 = std::min<std::int64_t>(x1, clip_.Right);
  if (x0 >= x1) return;
  auto& row = lists_.rows[static_cast<std::size_t>(y - clip_.Top)];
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

void RowSpans::AddBlock(std::int64_t y0, std::int64_t y1, std::int64_t x0, std::int64_t x1) {
  y0 = std::max<std::int64_t>(y0, clip_.Top);
  y1 = std::min<std::int64_t>(y1, clip_.Bottom);
  x0 = std::max<std::int64_t>(x0, clip_.Left);
  x1 = std::min<std::int64_t>(x1, clip_.Right);
  if (y0 < y1 && x0 < x1) lists_.blocks.push_back({y0, y1, {x0, x1}});
}

namespace {

// Reports the union of two rows' sorted, disjoint spans, touching spans joined into one.
template <typename Report>
void ReportUnion(const SpanRow& a, const SpanRow& b, Report report) {
  if (a.empty() || b.empty()) {  // most rows: nothing to merge
    for (const auto& span : a.empty() ? b : a) report(span);
    return;
  }
  auto i = a.begin(), j = b.begin();
  const auto next = [&] { return j == b.end() || (i != a.end() && i->first <= j->first) ? *i++ : *j++; };
  auto run = next();
  while (i != a.end() || j != b.end()) {
    const auto span = next();
    if (span.first <= run.second) {
      run.second = std::max(run.second, span.second);
    } else {
      report(run);
      run = span;
    }
  }
  report(run);
}

}  // namespace

// Between two neighbouring edges of blocks every row lies in the same blocks: their union is
// made once for those rows and merged into each row's own spans.
void RowSpans::Emit(std::vector<Span>& spans) {
  if (lists_.blocks.empty()) {
    EmitRows(clip_.Top, clip_.Bottom, {}, spans);
    return;
  }
  std::vector<std::int64_t>& edges = lists_.edges;
  edges.assign({clip_.Top, clip_.Bottom});
  for (const Block& block : lists_.blocks) {
    edges.push_back(block.top);
    edges.push_back(block.bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::sort(lists_.blocks.begin(), lists_.blocks.end(), [](const Block& a, const Block& b) { return a.span < b.span; });
  Row& united = lists_.united;
  for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
    UniteBlocksOn(edges[k], edges[k + 1], united);
    EmitRows(edges[k], edges[k + 1], united, spans);
  }
  lists_.blocks.clear();
}

// The union of the blocks on rows [top, bottom), which no block edge splits; the blocks are
// in the order of their spans.
void RowSpans::UniteBlocksOn(std::int64_t top, std::int64_t bottom, Row& united) const {
  united.clear();
  for (const Block& block : lists_.blocks) {
    if (block.top > top || block.bottom < bottom) continue;
    if (!united.empty() && block.span.first <= united.back().second) {
      united.back().second = std::max(united.back().second, block.span.second);
    } else {
      united.push_back(block.span);
    }
  }
}

void RowSpans::EmitRows(std::int64_t top, std::int64_t bottom, const Row& blocks, std::vector<Span>& spans) {
  for (std::int64_t y = top; y < bottom; ++y) {
    Row& row = lists_.rows[static_cast<std::size_t>(y - clip_.Top)];
    ReportUnion(row, blocks, [&](const Span64& span) {
      spans.push_back({static_cast<std::int32_t>(y), static_cast<std::int32_t>(span.first), static_cast<std::int32_t>(span.second)});
    });
    row.clear();
  }
}

}  // namespace graphics::raster
