#include "raster/WideBand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "raster/DoubleRounding.h"
#include "raster/WideMath.h"

namespace graphics::raster {
namespace {

void AddAxisBand(Point64 p, Point64 q, std::int64_t w, RowSpans& rows) {
  const std::int64_t before = w / 2;
  if (p.y == q.y) {
    rows.AddBlock(p.y - before, p.y - before + w, std::min(p.x, q.x), std::max(p.x, q.x));
  } else {
    rows.AddBlock(std::min(p.y, q.y), std::max(p.y, q.y), p.x - before, p.x - before + w);
  }
}

// x where the edge a-b crosses row y (a.y <= y < b.y), rounded up: the first pixel at or
// right of the edge.
std::int64_t EdgeXCeil(Point64 a, Point64 b, std::int64_t y) {
  const std::int64_t dy = b.y - a.y, dx = b.x - a.x, t = y - a.y;
  constexpr std::int64_t kSmall = std::int64_t{1} << 31;
  if (t < kSmall && dx > -kSmall && dx < kSmall) {
    const std::int64_t n = t * dx;
    return a.x + (n >= 0 ? (n + dy - 1) / dy : -((-n) / dy));
  }
  return a.x + MulDivCeil(t, dx, dy);
}

// Where one edge a-b (a.y < b.y) crosses the rows from a starting row down, rounded up as
// EdgeXCeil rounds. The exact crossing is t * dx / dy; the walk keeps x and the remainder
// x * dy - t * dx in [0, dy), so each row costs an addition whatever the coordinates, and only
// the starting row needs the wide division.
class EdgeWalk {
 public:
  EdgeWalk(Point64 a, Point64 b, std::int64_t y) : dy_(b.y - a.y) {
    const std::int64_t dx = b.x - a.x, t = y - a.y;
    const std::int64_t offset = EdgeXCeil(a, b, y) - a.x;
    x_ = a.x + offset;
    // The remainder lies in [0, dy): the products wrap alike, so their difference is exact.
    slack_ = static_cast<std::int64_t>(static_cast<std::uint64_t>(offset) * static_cast<std::uint64_t>(dy_) -
                                       static_cast<std::uint64_t>(t) * static_cast<std::uint64_t>(dx));
    step_ = dx >= 0 ? dx / dy_ : -((-dx + dy_ - 1) / dy_);  // floor(dx / dy)
    stepSlack_ = dx - step_ * dy_;                           // in [0, dy)
  }

  std::int64_t X() const { return x_; }
  void NextRow() {
    x_ += step_;
    slack_ -= stepSlack_;
    if (slack_ < 0) {
      slack_ += dy_;
      ++x_;
    }
  }

 private:
  std::int64_t dy_, x_ = 0, slack_ = 0, step_ = 0, stepSlack_ = 0;
};

// Fills the convex polygon corners (in order around it) on the rows of rows: a pixel is in
// when its top-left corner point is inside, or on a top or left edge.
void FillConvex(const std::array<Point64, 4>& corners, RowSpans& rows) {
  std::int64_t top = corners[0].y, bottom = corners[0].y;
  for (const Point64& c : corners) {
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  top = std::max(top, rows.Top());
  bottom = std::min(bottom, rows.Bottom());
  if (top >= bottom) return;
  // The edges that cross the rows, each walked over the rows it spans.
  struct Edge {
    EdgeWalk walk;
    std::int64_t from, to;  // rows [from, to)
  };
  std::array<std::optional<Edge>, 4> edges;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    Point64 a = corners[i], b = corners[(i + 1) % corners.size()];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    const std::int64_t from = std::max(a.y, top), to = std::min(b.y, bottom);
    if (from < to) edges[i] = Edge{EdgeWalk(a, b, from), from, to};
  }
  for (std::int64_t y = top; y < bottom; ++y) {
    std::int64_t left = std::numeric_limits<std::int64_t>::max(), right = std::numeric_limits<std::int64_t>::min();
    for (std::optional<Edge>& edge : edges) {
      if (!edge || y < edge->from || y >= edge->to) continue;
      const std::int64_t x = edge->walk.X();
      edge->walk.NextRow();
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left < right) rows.Add(y, left, right);
  }
}

// Rounds half away from zero, as the pen's offsets are rounded.
std::int64_t RoundHalfAway(double v) { return static_cast<std::int64_t>(std::round(v)); }

// Where the band's corners lie from the end points: a on the side right of the direction of
// travel, b on the other.
struct BandOffsets {
  Point64 a, b;
};

// The perpendicular w * (dy, -dx) / len, turned to point right: the corner on that side gets
// round((v + 1) / 2) on each axis, the opposite corner round(v / 2). In double arithmetic as
// GDI's pixels show it (a long, nearly level band can be a row thicker than w), rounded alike
// in every build: called only while a DoubleRounding lives, out of line so that all of it
// stays there.
KRESBAR_DOUBLE_ROUNDED BandOffsets OffsetsAcross(std::int64_t dxInt, std::int64_t dyInt, std::int64_t w) {
  const double dx = static_cast<double>(dxInt), dy = static_cast<double>(dyInt);
  const double len = std::sqrt(dx * dx + dy * dy);
  double tx = w * dy / len, ty = -w * dx / len;
  if (tx < 0) {
    tx = -tx;
    ty = -ty;
  }
  const std::int64_t sy = ty < 0 ? -1 : 1;
  return {{RoundHalfAway((tx + 1) / 2), sy * RoundHalfAway((std::fabs(ty) + 1) / 2)},
          {-RoundHalfAway(tx / 2), -sy * RoundHalfAway(std::fabs(ty) / 2)}};
}

}  // namespace

void AddBand(Point64 p, Point64 q, std::int32_t width, RowSpans& rows) {
  const std::int64_t w = width;
  if (p.x == q.x || p.y == q.y) {
    AddAxisBand(p, q, w, rows);
    return;
  }
  BandOffsets off;
  {
    const DoubleRounding doubles;
    off = OffsetsAcross(q.x - p.x, q.y - p.y, w);
  }
  FillConvex({Point64{p.x + off.a.x, p.y + off.a.y}, Point64{q.x + off.a.x, q.y + off.a.y},
              Point64{q.x + off.b.x, q.y + off.b.y}, Point64{p.x + off.b.x, p.y + off.b.y}},
             rows);
}

}  // namespace graphics::raster
