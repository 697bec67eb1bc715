#pragma once
// A few rectangles that together hold what an operation changed: the four sides of an
// outlined rectangle, bands along an ellipse's outline or a line. Restoring a snapshot and
// repainting the screen both go over the parts instead of their bounding box, which for an
// outline as large as the picture is a small part of it. Parts may overlap; their number is
// bounded, and a part that would pass the bound is merged into the part it grows least.
#include <array>
#include <cstddef>
#include <cstdint>

#include "graphics/Rect.h"

namespace graphics {

// A run of pixels [x0, x1) on row y.
struct TSpan {
  std::int32_t y = 0, x0 = 0, x1 = 0;
};

class TRegion {
 public:
  static constexpr std::size_t kMaxParts = 32;

  TRegion() = default;
  TRegion(const TRect& r) { Add(r); }  // implicit: a rectangle is a region of one part

  void Add(const TRect& r);
  // r overlaps no part (the caller knows: pieces along a line): kept without the search for
  // parts that hold it or that it holds.
  void AddApart(const TRect& r) {
    if (r.IsEmpty()) return;
    if (count_ < kMaxParts) {
      parts_[count_++] = r;
    } else {
      Add(r);
    }
  }
  void Add(const TRegion& other) {
    if (IsEmpty()) {  // other's parts already hold none of each other
      *this = other;
      return;
    }
    for (const TRect& r : other) Add(r);
  }
  void Clear() { count_ = 0; }

  bool IsEmpty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }
  const TRect* begin() const { return parts_.data(); }
  const TRect* end() const { return parts_.data() + count_; }
  TRect Bounds() const;
  bool Contains(std::int32_t x, std::int32_t y) const;
  std::int64_t Area() const;  // of the parts, overlaps counted twice

  // The parts' intersections with clip (empty ones dropped).
  TRegion Intersected(const TRect& clip) const;

 private:
  std::array<TRect, kMaxParts> parts_{};
  std::size_t count_ = 0;
};

}  // namespace graphics
