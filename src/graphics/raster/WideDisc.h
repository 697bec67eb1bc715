#pragma once
// The round pen's dot: for width w, the integer ellipse of the w by w box that starts w / 2
// above and left of the point (odd widths centred, even widths one more pixel up and left).
// Rows are kept only for the offsets a caller asks for, so a huge pen costs no more than
// the rows it can paint.
#include <cstdint>
#include <utility>
#include <vector>

namespace graphics::raster {

class Disc {
 public:
  // Keeps the rows whose offset from the centre row lies in [dyFrom, dyTo).
  Disc(std::int32_t width, std::int64_t dyFrom, std::int64_t dyTo);

  std::int64_t Top() const { return top_; }        // offset of the first row
  std::int64_t Bottom() const { return bottom_; }  // offset past the last row
  // The rows kept: [KeptFrom(), KeptTo()), within [Top(), Bottom()).
  std::int64_t KeptFrom() const { return keptFrom_; }
  std::int64_t KeptTo() const { return keptFrom_ + static_cast<std::int64_t>(rows_.size()); }
  // Row dy (a kept row) covers [centre x + Left(dy), centre x + Right(dy)); empty when Left >= Right.
  std::int64_t Left(std::int64_t dy) const { return rows_[Index(dy)].left; }
  std::int64_t Right(std::int64_t dy) const { return rows_[Index(dy)].right; }
  // Row dy as [left, right) around the centre; empty for rows outside the disc or not kept.
  std::pair<std::int64_t, std::int64_t> Span(std::int64_t dy) const {
    if (dy < keptFrom_ || dy >= keptFrom_ + static_cast<std::int64_t>(rows_.size())) return {0, 0};
    return {Left(dy), Right(dy)};
  }
  // The widest part of the rows [dyFrom, dyTo) (kept rows): the row nearest the middle.
  std::int64_t WidestRow(std::int64_t dyFrom, std::int64_t dyTo) const;

 private:
  struct Row {
    std::int64_t left = 0, right = 0;
  };
  std::size_t Index(std::int64_t dy) const { return static_cast<std::size_t>(dy - keptFrom_); }

  std::int64_t top_ = 0, bottom_ = 0, keptFrom_ = 0, middle_ = 0;
  std::vector<Row> rows_;
};

}  // namespace graphics::raster
