#include "raster/WideChain.h"

#include <algorithm>
#include <limits>

namespace graphics::raster {
namespace {

template <class Value>
constexpr Value kNoLeft = std::numeric_limits<Value>::max();
template <class Value>
constexpr Value kNoRight = std::numeric_limits<Value>::min();

}  // namespace

template <class Value>
ChainCover<Value>::ChainCover(const Disc& disc, std::int64_t top, std::int64_t bottom, std::int64_t origin)
    : top_(top), bottom_(std::max(top, bottom)),
      origin_(sizeof(Value) < sizeof(std::int64_t) ? origin : 0),  // 64 bits hold any column as it is
      discTop_(disc.KeptFrom()),
      left_(static_cast<std::size_t>(bottom_ - top_), kNoLeft<Value>),
      right_(static_cast<std::size_t>(bottom_ - top_), kNoRight<Value>) {
  for (std::int64_t dy = disc.KeptFrom(); dy < disc.KeptTo(); ++dy) {
    discLeft_.push_back(static_cast<Value>(disc.Left(dy)));
    discRight_.push_back(static_cast<Value>(disc.Right(dy)));
  }
}

template <class Value>
bool ChainCover<Value>::Continues(std::int64_t y, std::int64_t x0, std::int64_t x1) const {
  return empty_ || (y == lastY_ + 1 && x0 <= lastX1_ && x1 >= lastX0_);
}

template <class Value>
void ChainCover<Value>::Add(std::int64_t y, std::int64_t x0, std::int64_t x1) {
  empty_ = false;
  lastY_ = y;
  lastX0_ = x0;
  lastX1_ = x1;
  // The disc rows that land on rows [top, bottom), as indexes into both tables.
  const std::int64_t from = std::max(top_, y + discTop_);
  const std::int64_t to = std::min(bottom_, y + discTop_ + static_cast<std::int64_t>(discLeft_.size()));
  if (from >= to) return;
  Value* __restrict left = left_.data() + (from - top_);
  Value* __restrict right = right_.data() + (from - top_);
  const Value* discLeft = discLeft_.data() + (from - y - discTop_);
  const Value* discRight = discRight_.data() + (from - y - discTop_);
  const auto first = static_cast<Value>(x0 - origin_), last = static_cast<Value>(x1 - 1 - origin_);
  for (std::int64_t i = 0, n = to - from; i < n; ++i) {
    left[i] = std::min<Value>(left[i], first + discLeft[i]);
    right[i] = std::max<Value>(right[i], last + discRight[i]);
  }
}

template <class Value>
void ChainCover<Value>::MirrorInto(ChainCover& mirrored, std::int64_t mirror, std::int64_t shift) const {
  // x becomes mirror + shift - x, and from the other's origin: both origins in one sum.
  const std::int64_t offset = mirror + shift - origin_ - mirrored.origin_;
  for (std::size_t i = 0; i < left_.size(); ++i) {
    const bool empty = left_[i] >= right_[i];
    mirrored.left_[i] = empty ? kNoLeft<Value> : static_cast<Value>(offset - right_[i]);
    mirrored.right_[i] = empty ? kNoRight<Value> : static_cast<Value>(offset - left_[i]);
  }
  mirrored.empty_ = empty_;
}

template <class Value>
void ChainCover<Value>::Flush(RowSpans& rows) {
  for (std::int64_t y = top_; y < bottom_; ++y) {
    const std::size_t i = Index(y);
    if (left_[i] < right_[i]) rows.Add(y, origin_ + left_[i], origin_ + right_[i]);
    left_[i] = kNoLeft<Value>;
    right_[i] = kNoRight<Value>;
  }
  empty_ = true;
}

template class ChainCover<std::int32_t>;
template class ChainCover<std::int64_t>;

}  // namespace graphics::raster
