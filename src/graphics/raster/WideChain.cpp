#include "raster/WideChain.h"

#include <algorithm>
#include <limits>

namespace graphics::raster {
namespace {

constexpr std::int64_t kNoLeft = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kNoRight = std::numeric_limits<std::int64_t>::min();

}  // namespace

ChainCover::ChainCover(const Disc& disc, std::int64_t top, std::int64_t bottom)
    : top_(top), bottom_(std::max(top, bottom)), discTop_(disc.KeptFrom()),
      left_(static_cast<std::size_t>(bottom_ - top_), kNoLeft),
      right_(static_cast<std::size_t>(bottom_ - top_), kNoRight) {
  for (std::int64_t dy = disc.KeptFrom(); dy < disc.KeptTo(); ++dy) {
    discLeft_.push_back(disc.Left(dy));
    discRight_.push_back(disc.Right(dy));
  }
}

bool ChainCover::Continues(std::int64_t y, std::int64_t x0, std::int64_t x1) const {
  return empty_ || (y == lastY_ + 1 && x0 <= lastX1_ && x1 >= lastX0_);
}

void ChainCover::Add(std::int64_t y, std::int64_t x0, std::int64_t x1) {
  empty_ = false;
  lastY_ = y;
  lastX0_ = x0;
  lastX1_ = x1;
  // The disc rows that land on rows [top, bottom), as indexes into both tables.
  const std::int64_t from = std::max(top_, y + discTop_);
  const std::int64_t to = std::min(bottom_, y + discTop_ + static_cast<std::int64_t>(discLeft_.size()));
  if (from >= to) return;
  std::int64_t* left = left_.data() + (from - top_);
  std::int64_t* right = right_.data() + (from - top_);
  const std::int64_t* discLeft = discLeft_.data() + (from - y - discTop_);
  const std::int64_t* discRight = discRight_.data() + (from - y - discTop_);
  const std::int64_t last = x1 - 1;
  for (std::int64_t i = 0, n = to - from; i < n; ++i) {
    left[i] = std::min(left[i], x0 + discLeft[i]);
    right[i] = std::max(right[i], last + discRight[i]);
  }
}

bool ChainCover::Widen(std::int64_t y, std::int64_t x0, std::int64_t x1) {
  if (y < top_ || y >= bottom_ || x0 >= x1) return true;
  std::int64_t& left = left_[Index(y)];
  std::int64_t& right = right_[Index(y)];
  if (left >= right || x0 > right || x1 < left) return false;
  left = std::min(left, x0);
  right = std::max(right, x1);
  return true;
}

void ChainCover::MirrorInto(ChainCover& mirrored, std::int64_t mirror, std::int64_t shift) const {
  for (std::size_t i = 0; i < left_.size(); ++i) {
    const bool empty = left_[i] >= right_[i];
    mirrored.left_[i] = empty ? kNoLeft : mirror - right_[i] + shift;
    mirrored.right_[i] = empty ? kNoRight : mirror - left_[i] + shift;
  }
  mirrored.empty_ = empty_;
}

void ChainCover::Flush(RowSpans& rows) {
  for (std::int64_t y = top_; y < bottom_; ++y) {
    const std::size_t i = Index(y);
    if (left_[i] < right_[i]) rows.Add(y, left_[i], right_[i]);
    left_[i] = kNoLeft;
    right_[i] = kNoRight;
  }
  empty_ = true;
}

}  // namespace graphics::raster
