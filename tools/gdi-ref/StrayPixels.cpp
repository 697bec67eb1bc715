/*
 * Computes the box a line, rectangle or ellipse may touch, then scans two pictures for a change
 * beyond it.
 */
#include "StrayPixels.h"

#include <algorithm>

namespace gdiref {

std::optional<Reach> ReachOf(const Op& op, int64_t penX, int64_t penY, int penWidth) {
  int64_t ax = op.x1, ay = op.y1, bx = op.x2, by = op.y2;
  switch (op.kind) {
    // A line's target is in x1, y1; the pen position supplies the opposite corner.
    case OpKind::LineTo: bx = penX, by = penY; break;
    case OpKind::Rect:
    case OpKind::Ellipse: break;
    default: return std::nullopt;
  }
  // Corners may come in either order: x from 50 to 20 with pen width 3 reaches 17 to 53.
  return Reach{std::min(ax, bx) - penWidth, std::min(ay, by) - penWidth, std::max(ax, bx) + penWidth,
               std::max(ay, by) + penWidth};
}

bool ChangedOutside(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, int width,
                    const Reach& reach) {
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    int64_t x = static_cast<int64_t>(i % width), y = static_cast<int64_t>(i / width);
    if (x < reach.left || x > reach.right || y < reach.top || y > reach.bottom) return true;
  }
  return false;
}

}  // namespace gdiref
