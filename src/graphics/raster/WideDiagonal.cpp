/*
 * Finds which parts of a unit step's band neither end disc covers, once, for a step starting at
 * the origin. The constructor rasterizes that band through a small RowSpans and cuts both discs
 * out of each span; Add then only shifts the stored pieces to the real start point. The pieces do
 * not cover the step alone, so the discs at both ends must be added as well.
 */
#include "raster/WideDiagonal.h"

#include <algorithm>
#include <utility>

namespace graphics::raster {
namespace {

using Interval = std::pair<std::int64_t, std::int64_t>;  // [first, second)

// pieces minus cut.
std::vector<Interval> Subtract(const std::vector<Interval>& pieces, Interval cut) {
  if (cut.first >= cut.second) return pieces;
  std::vector<Interval> rest;
  for (const Interval& p : pieces) {
    // A cut inside a piece leaves both sides: [0, 10) minus [3, 5) gives [0, 3) and [5, 10).
    if (p.first < cut.first) rest.push_back({p.first, std::min(p.second, cut.first)});
    if (p.second > cut.second) rest.push_back({std::max(p.first, cut.second), p.second});
  }
  return rest;
}

}  // namespace

DiagonalExtras::DiagonalExtras(std::int32_t width, std::int64_t dx, const Disc& disc, std::int64_t dyFrom,
                               std::int64_t dyTo) {
  // The band of a unit step lies within half the width (rounded up) and a pixel of p.
  const std::int64_t reach = std::int64_t{width} / 2 + 4;
  const TRect near{static_cast<std::int32_t>(-reach), static_cast<std::int32_t>(std::max(dyFrom, -reach)),
                   static_cast<std::int32_t>(reach), static_cast<std::int32_t>(std::min(dyTo, reach + 1))};
  if (near.IsEmpty()) return;
  RowSpans band(near);
  AddBand({0, 0}, {dx, 1}, width, band);
  std::vector<Span> spans;
  band.Emit(spans);
  for (const auto [dy, x0, x1] : spans) {
    std::vector<Interval> rest{{x0, x1}};
    rest = Subtract(rest, disc.Span(dy));
    // The lower disc is centred at (dx, 1), so its row dy - 1 lands on this row, moved sideways by
    // dx.
    const auto [left, right] = disc.Span(dy - 1);
    rest = Subtract(rest, {left + dx, right + dx});
    for (const Interval& piece : rest) pieces_.push_back({dy, piece.first, piece.second});
  }
}

void DiagonalExtras::Add(Point64 upper, RowSpans& rows) const {
  for (const Piece& piece : pieces_) rows.Add(upper.y + piece.dy, upper.x + piece.x0, upper.x + piece.x1);
}

}  // namespace graphics::raster
