#include "raster/WideDiagonal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace graphics::raster {
namespace {

using Interval = std::pair<std::int64_t, std::int64_t>;  // [first, second)

// Up to three intervals: one less the two cuts of a step's pieces. Kept on the stack: a
// vector per span cost a wide pen's outline more than all the rest of these pieces.
struct Intervals {
  std::array<Interval, 3> at;
  std::size_t count = 0;
};

// pieces minus cut.
Intervals Subtract(const Intervals& pieces, Interval cut) {
  if (cut.first >= cut.second) return pieces;
  Intervals rest;
  for (std::size_t i = 0; i < pieces.count; ++i) {
    const Interval& p = pieces.at[i];
    if (p.first < cut.first) rest.at[rest.count++] = {p.first, std::min(p.second, cut.first)};
    if (p.second > cut.second) rest.at[rest.count++] = {std::max(p.first, cut.second), p.second};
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
  // The pieces depend on the width, the direction and the rows alone (the disc is the pen's,
  // with those rows kept), and each wide outline asks for both directions: the last ones made
  // on this thread are kept. Making them took a wide ellipse near the 32-bit limit, whose
  // outline crosses the picture in a row or two, a third of the outline's time.
  struct Made {
    std::int32_t width = 0;
    TRect near;
    std::vector<Piece> pieces;
  };
  thread_local std::array<Made, 2> made;  // dx = -1 and 1
  Made& last = made[dx < 0 ? 0 : 1];
  if (last.width == width && last.near == near) {
    pieces_ = last.pieces;
    return;
  }
  RowSpans band(near);
  AddBand({0, 0}, {dx, 1}, width, band);
  std::vector<Span> spans;
  band.Emit(spans);
  for (const auto [dy, x0, x1] : spans) {
    Intervals rest;
    rest.at[rest.count++] = {x0, x1};
    rest = Subtract(rest, disc.Span(dy));
    const auto [left, right] = disc.Span(dy - 1);
    rest = Subtract(rest, {left + dx, right + dx});
    for (std::size_t i = 0; i < rest.count; ++i) pieces_.push_back({dy, rest.at[i].first, rest.at[i].second});
  }
  last = {width, near, pieces_};
}

void DiagonalExtras::Add(Point64 upper, RowSpans& rows) const {
  for (const Piece& piece : pieces_) rows.Add(upper.y + piece.dy, upper.x + piece.x0, upper.x + piece.x1);
}

}  // namespace graphics::raster
