#pragma once
// A raster picture of 32-bit pixels (0x00RRGGBB, top-down rows, stride = width * 4).
//
// Assign shares the pixels; the first write to either side copies them (copy-on-write),
// so taking a snapshot costs the same whatever the picture holds. A bitmap remembers the
// pixels it last shared with another one and the rectangles it changed since: drawing that
// other bitmap back at (0, 0) copies only those rectangles, or, when every write since was a
// shape's spans (an outline), only those spans.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "graphics/Color.h"
#include "graphics/Rect.h"
#include "graphics/Region.h"

namespace graphics {

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(std::int32_t width, std::int32_t height);  // all pixels zero (black)

  void SetSize(std::int32_t width, std::int32_t height);  // pixels zero; negative sizes count as 0
  std::int32_t Width() const;
  std::int32_t Height() const;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  TRect BoundsRect() const { return {0, 0, Width(), Height()}; }
  // Every pixel still the zero (black) it was made with: nothing has written the pixels since
  // the size was set. Writing black over such a picture changes nothing.
  bool Blank() const;

  void Assign(const TBitmap& source);  // an independent copy, sharing until either is written

  const Pixel* Bits() const;         // nullptr when empty
  const Pixel* ScanLine(std::int32_t y) const;
  Pixel PixelAt(std::int32_t x, std::int32_t y) const;  // caller keeps (x, y) inside

  // Write access: detaches shared pixels first, and records r (or the parts of changed) as
  // changed. Callers write only inside them, and they must lie inside BoundsRect().
  Pixel* BeginWrite(const TRect& r) { return Detach(TRegion(r), false); }
  Pixel* BeginWrite(const TRegion& changed) { return Detach(changed, false); }
  // The same for a shape whose pixels all lie in spans (which may reach beyond BoundsRect();
  // their pixels inside it count) and in the parts of changed.
  Pixel* BeginWrite(const TRegion& changed, std::span<const TSpan> spans);

  // Copies source's pixels with source's (0, 0) at (x, y), opaquely; pixels whose source lies
  // outside source are left alone. Returns the rectangles of this bitmap that may have changed.
  TRegion CopyFrom(const TBitmap& source, std::int32_t x, std::int32_t y);

 private:
  struct Buffer;
  // Makes buffer_ this bitmap's own (copying shared pixels unless all of them are about to be
  // overwritten), records changed and returns the pixels.
  Pixel* Detach(const TRegion& changed, bool overwritesAll);
  void CopyRect(const Buffer& source, const TRect& r, std::int64_t dx, std::int64_t dy);
  void CopySpans(const Buffer& source, std::span<const TSpan> spans);
  // Whether putting the base back costs less by the spans than by the changed rectangles.
  bool SpansCheaper(const TRegion& changed) const;
  void SetBase(const std::shared_ptr<Buffer>& base);

  std::shared_ptr<Buffer> buffer_;
  // The buffer this one was last identical to, its version then, and what changed since.
  std::weak_ptr<Buffer> base_;
  std::uint64_t baseVersion_ = 0;
  TRegion changedSinceBase_;
  // While spansKnown_, every pixel written since the base lies in these spans.
  std::vector<TSpan> spansSinceBase_;
  bool spansKnown_ = true;
};

}  // namespace graphics
