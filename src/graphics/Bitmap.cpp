#include "graphics/Bitmap.h"

#include "PixelMemory.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace graphics {

// Pixels of one size, shared by every bitmap that holds them. The version counts the
// writes made in place, so a bitmap that remembers this buffer as its base can tell
// whether the pixels are still the ones it was identical to.
struct TBitmap::Buffer {
  // All pixels zero. A large buffer comes as fresh pages of zeros: nothing is written, and
  // the memory is only taken when the picture is drawn on.
  Buffer(std::int32_t w, std::int32_t h)
      : width(w), height(h), pixels(Allocate(PixelCount(w, h), PixelFill::Zeroed)), blank(true) {}
  // A copy of other's pixels, made in one pass (no zero fill first), with a version of its own.
  static std::shared_ptr<Buffer> CopyOf(const Buffer& other) { return std::make_shared<Buffer>(other, 0); }
  Buffer(const Buffer& other, std::uint64_t v)
      : width(other.width), height(other.height), pixels(Allocate(other.Count(), PixelFill::Uninitialized)),
        version(v), blank(other.blank) {
    std::memcpy(pixels.get(), other.pixels.get(), Count() * sizeof(Pixel));
  }

  static std::size_t PixelCount(std::int32_t w, std::int32_t h) {
    const auto count = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
    constexpr auto limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(Pixel);
    if (count > limit) throw std::length_error("TBitmap: too many pixels");
    return static_cast<std::size_t>(count);
  }

  // Frees the pixels of a buffer of count pixels.
  struct Free {
    std::size_t count;
    void operator()(Pixel* p) const { FreePixels(p, count); }
  };
  static std::unique_ptr<Pixel[], Free> Allocate(std::size_t count, PixelFill fill) {
    return std::unique_ptr<Pixel[], Free>(AllocatePixels(count, fill), Free{count});
  }

  std::size_t Count() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
  Pixel* Row(std::int32_t y) { return pixels.get() + static_cast<std::ptrdiff_t>(y) * width; }
  const Pixel* Row(std::int32_t y) const { return pixels.get() + static_cast<std::ptrdiff_t>(y) * width; }

  std::int32_t width;
  std::int32_t height;
  std::unique_ptr<Pixel[], Free> pixels;
  std::uint64_t version = 0;
  bool blank = false;  // every pixel still the zero it was made with: nothing written since
};

TBitmap::TBitmap(std::int32_t width, std::int32_t height) { SetSize(width, height); }

void TBitmap::SetSize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  buffer_ = (width == 0 || height == 0) ? nullptr : std::make_shared<Buffer>(width, height);
  SetBase(nullptr);
}

std::int32_t TBitmap::Width() const { return buffer_ ? buffer_->width : 0; }
std::int32_t TBitmap::Height() const { return buffer_ ? buffer_->height : 0; }
bool TBitmap::Blank() const { return buffer_ && buffer_->blank; }

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  buffer_ = source.buffer_;
  SetBase(nullptr);
}

const Pixel* TBitmap::Bits() const { return buffer_ ? buffer_->pixels.get() : nullptr; }
const Pixel* TBitmap::ScanLine(std::int32_t y) const { return buffer_->Row(y); }
Pixel TBitmap::PixelAt(std::int32_t x, std::int32_t y) const { return buffer_->Row(y)[x]; }

void TBitmap::SetBase(const std::shared_ptr<Buffer>& base) {
  base_ = base;
  baseVersion_ = base ? base->version : 0;
  changedSinceBase_.Clear();
  spansSinceBase_.clear();
  spansKnown_ = true;
}

Pixel* TBitmap::Detach(const TRegion& changed, bool overwritesAll) {
  if (!buffer_) return nullptr;
  if (buffer_.use_count() > 1) {
    // The pixels we shared become the base: until either side writes them again,
    // only what this bitmap changes from now on differs from them.
    std::shared_ptr<Buffer> shared = std::move(buffer_);
    buffer_ = overwritesAll ? std::make_shared<Buffer>(shared->width, shared->height) : Buffer::CopyOf(*shared);
    SetBase(shared);
  } else {
    // The last other owner (the recovery writer's thread, say) may have read these pixels
    // just before it let them go: use_count() is a plain read, so order our writes after
    // its reads.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  ++buffer_->version;
  buffer_->blank = false;
  changedSinceBase_.Add(changed);
  spansKnown_ = false;
  return buffer_->pixels.get();
}

// The spans of an outline: about a thousand for one as large as the picture. Beyond this
// many (a freehand wide pen's strokes with no snapshot put back between) they are dropped
// and the changed rectangles serve alone.
constexpr std::size_t kMaxSpans = 4096;

Pixel* TBitmap::BeginWrite(const TRegion& changed, std::span<const TSpan> spans) {
  // Detach makes pixels it shares the base, with nothing written since.
  const bool known = spansKnown_ || (buffer_ && buffer_.use_count() > 1);
  Pixel* pixels = Detach(changed, false);
  if (known && !base_.expired() && spansSinceBase_.size() + spans.size() <= kMaxSpans) {
    spansSinceBase_.insert(spansSinceBase_.end(), spans.begin(), spans.end());
    spansKnown_ = true;
  } else {
    spansSinceBase_.clear();
  }
  return pixels;
}

void TBitmap::CopyRect(const Buffer& source, const TRect& r, std::int64_t dx, std::int64_t dy) {
  // r is in this bitmap's coordinates and its source lies inside source: the source pixel
  // of (x, y) is (x - dx, y - dy).
  const auto width = static_cast<std::size_t>(r.Width());
  const auto sourceLeft = static_cast<std::int32_t>(r.Left - dx);
  for (std::int32_t y = r.Top; y < r.Bottom; ++y) {
    const auto sourceY = static_cast<std::int32_t>(y - dy);
    std::memcpy(buffer_->Row(y) + r.Left, source.Row(sourceY) + sourceLeft, width * sizeof(Pixel));
  }
}

// A span is a row of its own, most often a pixel or two of an outline's side: it costs about
// what this many pixels of a rectangle's rows do (latency-bench, the clear ellipse).
constexpr std::int64_t kPixelsPerSpan = 16;

bool TBitmap::SpansCheaper(const TRegion& changed) const {
  return spansKnown_ && static_cast<std::int64_t>(spansSinceBase_.size()) * kPixelsPerSpan < changed.Area();
}

void TBitmap::CopySpans(const Buffer& source, std::span<const TSpan> spans) {
  const std::int32_t width = buffer_->width, height = buffer_->height;
  for (const TSpan& s : spans) {
    const std::int32_t x0 = std::max(s.x0, 0), x1 = std::min(s.x1, width);
    if (s.y < 0 || s.y >= height || x0 >= x1) continue;
    Pixel* __restrict to = buffer_->Row(s.y);
    const Pixel* __restrict from = source.Row(s.y);
    for (std::int32_t x = x0; x < x1; ++x) to[x] = from[x];  // mostly a few pixels: no call
  }
}

TRegion TBitmap::CopyFrom(const TBitmap& source, std::int32_t x, std::int32_t y) {
  if (!buffer_ || !source.buffer_) return {};
  // Holding the source's pixels keeps them apart from ours while we write, even when
  // source is this bitmap or shares our buffer.
  const std::shared_ptr<Buffer> from = source.buffer_;
  const TRect bounds = BoundsRect();

  const bool aligned = x == 0 && y == 0 && from->width == buffer_->width && from->height == buffer_->height;
  if (aligned) {
    if (from == buffer_) return {};
    // Both sides remember the pixels they were last identical to: when one side's base is
    // the other's current pixels, only the rectangles it changed since can differ.
    TRegion changed = bounds;
    bool bySpans = false;
    if (base_.lock() == from && from->version == baseVersion_) {
      changed = changedSinceBase_.Intersected(bounds);
      bySpans = SpansCheaper(changed);
    } else if (source.base_.lock() == buffer_ && buffer_->version == source.baseVersion_) {
      changed = source.changedSinceBase_.Intersected(bounds);
    }
    if (bySpans) {
      std::vector<TSpan> spans = std::move(spansSinceBase_);  // Detach may start a new base, which forgets them
      Detach(changed, false);
      CopySpans(*from, spans);
      spansSinceBase_ = std::move(spans);  // its memory kept; SetBase empties it
    } else if (!changed.IsEmpty()) {
      Detach(changed, changed.Count() == 1 && *changed.begin() == bounds);
      for (const TRect& r : changed) CopyRect(*from, r, 0, 0);
    }
    SetBase(from);
    return changed;
  }

  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + from->width, bounds.Right);
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + from->height, bounds.Bottom);
  if (left >= right || top >= bottom) return {};
  const TRect r{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), static_cast<std::int32_t>(right),
                static_cast<std::int32_t>(bottom)};
  Detach(r, r == bounds);
  CopyRect(*from, r, x, y);
  return TRegion(r);
}

}  // namespace graphics
