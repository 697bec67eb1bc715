/*
 * Keeps a bounded list of rectangles and answers queries by walking it. When the list is full, Add
 * gives up precision instead of growing: it merges rectangles, so the region may cover more than
 * was added but never less.
 */
#include "graphics/Region.h"

namespace graphics {
namespace {

std::int64_t AreaOf(const TRect& r) { return r.IsEmpty() ? 0 : r.Width() * r.Height(); }

bool Holds(const TRect& outer, const TRect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

}  // namespace

void TRegion::Add(const TRect& r) {
  if (r.IsEmpty()) return;
  for (std::size_t i = 0; i < count_; ++i) {
    if (Holds(parts_[i], r)) return;
    if (Holds(r, parts_[i])) {  // r takes the place of every part it holds
      parts_[i] = parts_[--count_];
      // Starts over because r may hold further parts; count_ has dropped by one, so the recursion
      // ends.
      Add(r);
      return;
    }
  }
  if (count_ < kMaxParts) {
    parts_[count_++] = r;
    return;
  }
  // Full: r joins the part whose box grows least by it.
  std::size_t best = 0;
  std::int64_t bestGrowth = -1;
  for (std::size_t i = 0; i < count_; ++i) {
    const std::int64_t growth = AreaOf(parts_[i].United(r)) - AreaOf(parts_[i]);
    if (bestGrowth < 0 || growth < bestGrowth) {
      best = i;
      bestGrowth = growth;
    }
  }
  const TRect merged = parts_[best].United(r);
  parts_[best] = parts_[--count_];
  // One slot is now free, so this call cannot reach the merging step again; it also drops parts
  // that the larger rectangle now holds.
  Add(merged);
}

TRect TRegion::Bounds() const {
  TRect bounds;
  for (const TRect& r : *this) bounds = bounds.United(r);
  return bounds;
}

bool TRegion::Contains(std::int32_t x, std::int32_t y) const {
  for (const TRect& r : *this) {
    if (r.Contains(x, y)) return true;
  }
  return false;
}

std::int64_t TRegion::Area() const {
  std::int64_t area = 0;
  for (const TRect& r : *this) area += AreaOf(r);
  return area;
}

TRegion TRegion::Intersected(const TRect& clip) const {
  if (Holds(clip, Bounds())) return *this;  // the usual case: every part lies inside
  TRegion clipped;
  // Clipping can make parts equal or nested, so they go through Add again.
  for (const TRect& r : *this) clipped.Add(r.Intersected(clip));
  return clipped;
}

}  // namespace graphics
