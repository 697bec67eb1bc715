#include "raster/SpanCover.h"

#include <algorithm>

namespace graphics::raster {
namespace {

// How finely an outline or a line is cut. More parts hold fewer pixels, but each costs the
// screen's repaint a rectangle of its own (merging it into the region to repaint, a copy);
// at the program's size, sixteen bands or pieces balance the two (see the latency benchmark:
// with eight the restore and the repaint copy too many pixels; with thirty-two the toolkit's
// work on the region to repaint grows faster than the pixels saved).
constexpr std::int64_t kBands = 16;  // each with the left runs and the others: 32 parts at most
constexpr std::int64_t kLinePieces = 16;

// The bounding box of the spans added, empty until one is. Spans come by row, top down.
struct TBox {
  TRect r;
  void Add(std::int32_t y, std::int32_t x0, std::int32_t x1) {
    if (x0 >= x1) return;
    if (r.IsEmpty()) {
      r = {x0, y, x1, y + 1};
      return;
    }
    r.Left = std::min(r.Left, x0);
    r.Right = std::max(r.Right, x1);
    r.Bottom = y + 1;
  }
};

}  // namespace

TRegion CoverSpans(std::span<const Span> spans) {
  TRegion region;
  if (spans.empty()) return region;
  const std::int64_t rows = std::int64_t{spans.back().y} - spans.front().y + 1;
  const std::int64_t bandRows = (rows + kBands - 1) / kBands;
  std::int64_t bandEnd = std::int64_t{spans.front().y} + bandRows;
  TBox left, rest;
  const auto closeBand = [&] {
    // Runs that meet make one part: the top and bottom of an outline, a line's band.
    if (!left.r.Intersected({rest.r.Left - 1, rest.r.Top, rest.r.Right + 1, rest.r.Bottom}).IsEmpty()) {
      region.Add(left.r.United(rest.r));
    } else {
      region.Add(left.r);
      region.Add(rest.r);
    }
    left = {};
    rest = {};
  };
  std::int32_t row = spans.front().y - 1;
  for (const Span& s : spans) {
    if (s.y >= bandEnd) {
      closeBand();
      while (bandEnd <= s.y) bandEnd += bandRows;
    }
    if (s.y != row) {
      left.Add(s.y, s.x0, s.x1);
    } else {
      rest.Add(s.y, s.x0, s.x1);
    }
    row = s.y;
  }
  closeBand();
  return region;
}

TRegion CoverLine(const LineWalk& walk) {
  if (walk.count <= 0) return {};
  // A short line or one close to an axis is its own box.
  const TRect& b = walk.bounds;
  if (walk.count < 64 || std::min(b.Width(), b.Height()) < 16) return walk.bounds;
  const std::int64_t pieceLength = (walk.count + kLinePieces - 1) / kLinePieces;
  // The walk of PlotLine, keeping the coordinates instead of writing pixels. A line runs one
  // way on each axis, so a piece's box is the box of its first and last pixels.
  const std::int64_t majorStep = walk.xMajor ? walk.stepX : walk.stepY;
  const std::int64_t minorStep = walk.xMajor ? walk.stepY : walk.stepX;
  std::int64_t major = walk.xMajor ? walk.x : walk.y, minor = walk.xMajor ? walk.y : walk.x;
  std::int64_t error = walk.error;
  const std::int64_t threshold = -walk.bias;
  const auto corner = [&] { return walk.xMajor ? TPoint{static_cast<std::int32_t>(major), static_cast<std::int32_t>(minor)}
                                               : TPoint{static_cast<std::int32_t>(minor), static_cast<std::int32_t>(major)}; };
  TRegion region;
  TPoint first = corner();
  std::int64_t left = pieceLength;  // pixels of the piece not yet walked past
  for (std::int64_t n = 1;; ++n) {
    if (--left == 0 || n == walk.count) {
      const TPoint last = corner();
      region.Add({std::min(first.X, last.X), std::min(first.Y, last.Y), std::max(first.X, last.X) + 1,
                  std::max(first.Y, last.Y) + 1});
      if (n == walk.count) break;
    }
    if (error > threshold) {
      minor += minorStep;
      error -= walk.major2;
    }
    error += walk.minor2;
    major += majorStep;
    if (left == 0) {
      first = corner();
      left = pieceLength;
    }
  }
  return region;
}

}  // namespace graphics::raster
