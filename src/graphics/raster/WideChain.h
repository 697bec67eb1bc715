#pragma once
// The round pen's discs over a chain of runs: one run of centres per row, on rows that follow
// one another, each run touching the next (8-connected), as the runs of an outline do.
//
// Every row of a disc holds its centre column, so on any row the discs that reach it come
// from consecutive runs of the chain, and two consecutive runs' pieces overlap or touch: their
// union on the row is one span, from the least left end to the greatest right end. A row then
// costs a minimum and a maximum per disc instead of a merge into a list of spans.
//
// The ends are kept as Value relative to an origin: 32-bit values, where every column the
// chain can reach lies within 2^30 of the origin, make a loop the compiler runs four rows at
// a time; 64-bit values hold any column.
#include <cstdint>
#include <vector>

#include "raster/WideDisc.h"
#include "raster/WideRows.h"

namespace graphics::raster {

template <class Value>
class ChainCover {
 public:
  // For discs clipped to rows [top, bottom); the disc keeps every row that reaches them from
  // the chain's rows. 32-bit columns are kept relative to origin.
  ChainCover(const Disc& disc, std::int64_t top, std::int64_t bottom, std::int64_t origin = 0);

  // Whether a run [x0, x1) on row y may follow the chain's last run (then call Add), or
  // starts a new chain (call Flush first).
  bool Continues(std::int64_t y, std::int64_t x0, std::int64_t x1) const;
  // Adds the discs centred on [x0, x1) of row y.
  void Add(std::int64_t y, std::int64_t x0, std::int64_t x1);
  // Adds [x0, x1) on row y if it overlaps or touches the chain's span there (or lies outside
  // the rows); false, and nothing added, where the union would not be one span.
  bool Widen(std::int64_t y, std::int64_t x0, std::int64_t x1) {  // here: called for every piece
    if (y < top_ || y >= bottom_ || x0 >= x1) return true;
    Value& left = left_[Index(y)];
    Value& right = right_[Index(y)];
    x0 -= origin_;
    x1 -= origin_;
    if (left >= right || x0 > right || x1 < left) return false;
    left = static_cast<Value>(x0 < left ? x0 : left);
    right = static_cast<Value>(x1 > right ? x1 : right);
    return true;
  }
  // The chain mirrored about the column mirror / 2 (x becomes mirror - 1 - x), then moved
  // by shift: what the mirrored runs' discs cover when the disc is its own mirror moved by -shift.
  void MirrorInto(ChainCover& mirrored, std::int64_t mirror, std::int64_t shift) const;

  // The chain's span on row y (in [top, bottom)): [Left(y), Right(y)), empty when Left >= Right.
  std::int64_t Left(std::int64_t y) const { return origin_ + left_[Index(y)]; }
  std::int64_t Right(std::int64_t y) const { return origin_ + right_[Index(y)]; }
  // Adds the chain's span on each row to rows and starts an empty chain.
  void Flush(RowSpans& rows);

 private:
  std::size_t Index(std::int64_t y) const { return static_cast<std::size_t>(y - top_); }

  std::int64_t top_, bottom_, origin_;
  std::int64_t discTop_;                // offset of the disc's first kept row
  std::vector<Value> discLeft_, discRight_;  // kept rows: [centre + left, centre + right)
  std::vector<Value> left_, right_;     // the union on each row of [top, bottom), from the origin
  bool empty_ = true;
  std::int64_t lastY_ = 0, lastX0_ = 0, lastX1_ = 0;
};

extern template class ChainCover<std::int32_t>;
extern template class ChainCover<std::int64_t>;

}  // namespace graphics::raster
