#include "raster/EllipseRows.h"

#include <algorithm>

#include "raster/EllipseQuadrant.h"

namespace graphics::raster {

std::vector<EllipseRow> EllipseRowsIn(const Box64& box, std::int64_t yFrom, std::int64_t yTo) {
  return EllipseRowsIn(box, yFrom, yTo, box.left, box.right);
}

std::vector<EllipseRow> EllipseRowsIn(const Box64& box, std::int64_t yFrom, std::int64_t yTo, std::int64_t xFrom,
                                      std::int64_t xTo) {
  const std::int64_t W = box.right - box.left, H = box.bottom - box.top;
  yFrom = std::max(yFrom, box.top);
  yTo = std::min(yTo, box.bottom);
  if (W < 1 || H < 1 || yTo <= yFrom) return {};
  // Box row r lies on quadrant row max(r, H - 1 - r).
  const auto quadrantRow = [&](std::int64_t y) { return std::max(y - box.top, H - 1 - (y - box.top)); };
  const std::int64_t rFrom = yFrom - box.top, rTo = yTo - 1 - box.top;
  const std::int64_t qyLow = (rFrom <= H / 2 && rTo >= (H - 1) / 2) ? H / 2 : std::min(quadrantRow(yFrom), quadrantRow(yTo - 1));
  const std::int64_t qyHigh = std::max(quadrantRow(yFrom), quadrantRow(yTo - 1));
  // A quadrant run from lo is the box's left run ending at box.right - lo and right run
  // starting at box.left + lo; columns beyond the box's own are never looked at in it.
  xFrom = std::max(xFrom, box.left);
  xTo = std::min(xTo, box.right);
  const std::int64_t beyond = std::max(box.right - xFrom, xTo - box.left);
  const std::vector<QuadrantRun> runs = QuadrantRuns(W, H, qyLow, qyHigh, beyond);
  std::vector<EllipseRow> rows;
  rows.reserve(static_cast<std::size_t>(yTo - yFrom));
  const std::int64_t mirror = box.left + W - 1;  // box x of a quadrant x, mirrored left
  for (std::int64_t y = yFrom; y < yTo; ++y) {
    const std::int64_t index = quadrantRow(y) - qyLow;
    if (index < 0 || index >= static_cast<std::int64_t>(runs.size())) continue;
    const QuadrantRun& run = runs[static_cast<std::size_t>(index)];
    if (run.present) rows.push_back({y, mirror - run.hi, mirror - run.lo});
  }
  return rows;
}

}  // namespace graphics::raster
