#include "raster/SpanCover.h"

#include <algorithm>
#include <limits>

namespace graphics::raster {
namespace {

// How finely an outline or a line is cut. More parts hold fewer pixels, but each costs the
// screen's repaint a rectangle of its own (merging it into the region to repaint, a copy);
// at the program's size, sixteen bands or pieces balance the two (see the latency benchmark:
// with eight the restore and the repaint copy too many pixels; with twenty-four or thirty-two
// the work on the region to repaint grows faster than the pixels saved).
constexpr std::int64_t kBands = 16;  // each with the left runs and the others: 32 parts at most
constexpr std::int64_t kLinePieces = 16;

// The bounding box of the spans added, empty until one is. Spans come by row, top down. The
// sides are separate values, not a TRect, and each is a plain minimum or maximum, with no
// branch: the compiler keeps them in registers then, where a rectangle's four sides went
// through a vector register and memory at every span.
struct TBox {
  std::int32_t left = std::numeric_limits<std::int32_t>::max(), top = std::numeric_limits<std::int32_t>::max();
  std::int32_t right = std::numeric_limits<std::int32_t>::min(), bottom = 0;
  void Add(std::int32_t y, std::int32_t x0, std::int32_t x1) {  // y at or below the rows added
    left = std::min(left, x0);
    right = std::max(right, x1);
    top = std::min(top, y);
    bottom = y + 1;
  }
  TRect Rect() const { return left < right ? TRect{left, top, right, bottom} : TRect{}; }
};

// Whether two boxes overlap or touch side by side. (Not by growing one: a box may reach the
// plane's edge.)
bool Meet(const TRect& a, const TRect& b) {
  return !a.IsEmpty() && !b.IsEmpty() && a.Left <= b.Right && a.Right >= b.Left && a.Top < b.Bottom &&
         a.Bottom > b.Top;
}

// A band's parts: its left runs and the others, one part where they meet (the top and
// bottom of an outline, a line's band). Bands lie on rows of their own, so no part holds another.
void AddBandParts(TRegion& region, TBox leftRuns, TBox otherRuns) {  // by value: the loop keeps them in registers
  const TRect left = leftRuns.Rect(), rest = otherRuns.Rect();
  if (Meet(left, rest)) {
    region.AddApart(left.United(rest));
  } else {
    region.AddApart(left);
    region.AddApart(rest);
  }
}

// The length of the outline, in half pixels: a row down for each of its rows (those from
// the first span's to the last one's), and the columns of its runs, which lie on both sides
// of a shape (an outline's left and right runs, or one run across its top), so half of them
// each.
std::int64_t OutlineLength(std::span<const Span> spans) {
  std::int64_t columns = 0;
  for (const Span& s : spans) columns += std::int64_t{s.x1} - s.x0;
  return 2 * (std::int64_t{spans.back().y} - spans.front().y + 1) + columns;
}

}  // namespace

// The bands hold equal lengths of the outline rather than equal numbers of rows: where it
// runs flat (an ellipse's top and bottom) a band of as many rows as at its sides would be a
// wide box of the inside. A band is full once it holds its share, so there are kBands at
// most, and it ends at the next row that is a multiple of 8: the moves of a drag draw nearly
// the same outline one after the other, and the repaint of a move joins the old outline's
// parts and the new one's, which stay few rectangles where their bands end on the same rows.
TRegion CoverSpans(std::span<const Span> spans) {
  TRegion region;
  if (spans.empty()) return region;
  const std::int64_t share = (OutlineLength(spans) + kBands - 1) / kBands;
  std::int64_t length = 0;
  TBox left, rest;
  std::int32_t row = spans.front().y - 1;
  for (const Span& s : spans) {
    if (s.y != row) {
      if (length >= share && (s.y & 7) == 0) {
        AddBandParts(region, left, rest);
        left = {};
        rest = {};
        length = 0;
      }
      left.Add(s.y, s.x0, s.x1);
      length += 2;
    } else {
      rest.Add(s.y, s.x0, s.x1);
    }
    length += std::int64_t{s.x1} - s.x0;
    row = s.y;
  }
  AddBandParts(region, left, rest);
  return region;
}

TRegion CoverLine(const LineWalk& walk) {
  if (walk.count <= 0) return {};
  // A short line or one close to an axis is its own box.
  const TRect& b = walk.bounds;
  if (walk.count < 64 || std::min(b.Width(), b.Height()) < 16) return walk.bounds;
  const std::int64_t pieceLength = (walk.count + kLinePieces - 1) / kLinePieces;
  // A line runs one way on each axis, so a piece's box is the box of its first and last
  // pixels: their minor offsets (walk.StepBase() + i * minor2) / major2, kept as running
  // quotients and remainders, are all the walk needed.
  const std::int64_t start = walk.StepBase();
  const std::int64_t d = walk.major2;
  struct Offset {
    std::int64_t q, r;  // start + i * minor2 = q * d + r, 0 <= r < d
    Offset Plus(std::int64_t steps, std::int64_t minor2, std::int64_t d) const {
      const std::int64_t add = steps * minor2;  // steps below 2^31 / 16, minor2 below 2^34
      Offset o{q + add / d, r + add % d};
      if (o.r >= d) {
        o.r -= d;
        ++o.q;
      }
      return o;
    }
  };
  const std::int64_t majorFirst = walk.xMajor ? walk.x : walk.y, minorFirst = walk.xMajor ? walk.y : walk.x;
  const std::int64_t majorStep = walk.xMajor ? walk.stepX : walk.stepY;
  const std::int64_t minorStep = walk.xMajor ? walk.stepY : walk.stepX;
  const auto corner = [&](std::int64_t i, const Offset& k) {
    const std::int64_t major = majorFirst + majorStep * i, minor = minorFirst + minorStep * k.q;
    return walk.xMajor ? TPoint{static_cast<std::int32_t>(major), static_cast<std::int32_t>(minor)}
                       : TPoint{static_cast<std::int32_t>(minor), static_cast<std::int32_t>(major)};
  };
  TRegion region;
  Offset first{0, start};
  for (std::int64_t i = 0; i < walk.count; i += pieceLength) {
    const std::int64_t length = std::min(pieceLength, walk.count - i);
    const TPoint a = corner(i, first), z = corner(i + length - 1, first.Plus(length - 1, walk.minor2, d));
    // Pieces follow one another along the major axis, so none holds another.
    region.AddApart({std::min(a.X, z.X), std::min(a.Y, z.Y), std::max(a.X, z.X) + 1, std::max(a.Y, z.Y) + 1});
    first = first.Plus(length, walk.minor2, d);
  }
  return region;
}

}  // namespace graphics::raster
