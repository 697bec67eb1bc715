#pragma once
// Collects the pieces of a wide-pen shape (discs, bands) row by row within the clip and
// reports their union once: each pixel exactly once, rows merged into the fewest spans.
// A piece that is the same span on many rows (a band along an axis) is kept once, as a
// block, and merged into those rows only as they are reported.
#include <cstdint>
#include <utility>
#include <vector>

#include "raster/Spans.h"
#include "graphics/Rect.h"

namespace graphics::raster {

class RowSpans {
 public:
  explicit RowSpans(const TRect& clip);
  ~RowSpans();
  RowSpans(const RowSpans&) = delete;
  RowSpans& operator=(const RowSpans&) = delete;

  std::int64_t Left() const { return clip_.Left; }
  std::int64_t Right() const { return clip_.Right; }
  std::int64_t Top() const { return clip_.Top; }
  std::int64_t Bottom() const { return clip_.Bottom; }
  // Adds [x0, x1) on row y; anything outside the clip is dropped.
  void Add(std::int64_t y, std::int64_t x0, std::int64_t x1);
  // Adds [x0, x1) on every row of [y0, y1), at the cost of one piece whatever the height.
  void AddBlock(std::int64_t y0, std::int64_t y1, std::int64_t x0, std::int64_t x1);
  // Appends the union to spans, row by row from the top, and empties the rows.
  void Emit(std::vector<Span>& spans);

 private:
  using Span64 = std::pair<std::int64_t, std::int64_t>;
  using Row = std::vector<Span64>;
  struct Block {
    std::int64_t top, bottom;
    Span64 span;
  };

  void UniteBlocksOn(std::int64_t top, std::int64_t bottom, Row& united) const;
  void EmitRows(std::int64_t top, std::int64_t bottom, const Row& blocks, std::vector<Span>& spans);

  // Everything that holds memory, lent from one shape on this thread to the next (see the
  // constructor), so that a wide pen allocates nothing once its lists have grown.
  struct Lists {
    std::vector<Row> rows;  // may hold more rows than the clip; those past it stay empty
    std::vector<Block> blocks;
    std::vector<std::int64_t> edges;  // of the blocks, while they are reported
    Row united;                       // the blocks' union between two edges
  };
  static Lists& Spare();

  TRect clip_;
  std::size_t rowCount_ = 0;
  Lists lists_;
};

}  // namespace graphics::raster
