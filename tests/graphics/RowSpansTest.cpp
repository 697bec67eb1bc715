// The union a wide pen's pieces are gathered into: random rows and blocks of rows, some
// reaching past the clip, against a grid of the same pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

#include "raster/WideRows.h"

namespace graphics::raster {
namespace {

using RowRun = std::tuple<std::int64_t, std::int64_t, std::int64_t>;  // y, x0, x1

constexpr int kSize = 24;  // pieces fall in [-4, 20) on both axes; the clip within [0, 16)

// The maximal runs of set cells in each row of the clip: what the union must report.
std::vector<RowRun> Runs(const std::vector<std::vector<bool>>& grid, const TRect& clip) {
  std::vector<RowRun> runs;
  for (std::int64_t y = clip.Top; y < clip.Bottom; ++y) {
    for (std::int64_t x = clip.Left; x < clip.Right;) {
      if (!grid[y + 4][x + 4]) {
        ++x;
        continue;
      }
      const std::int64_t start = x;
      while (x < clip.Right && grid[y + 4][x + 4]) ++x;
      runs.emplace_back(y, start, x);
    }
  }
  return runs;
}

// Each pixel once, nothing outside the clip and the fewest spans, in the order of rows and
// of columns: exactly the grid's runs as they are read.
TEST(RowSpans, ReportsTheUnionOfRowsAndBlocksAsTheFewestSpans) {
  std::mt19937 random(7);
  const auto coordinate = [&] { return std::uniform_int_distribution<std::int64_t>(-4, kSize - 5)(random); };
  for (int trial = 0; trial < 3000; ++trial) {
    const std::int64_t l = std::uniform_int_distribution<std::int64_t>(0, 8)(random);
    const std::int64_t t = std::uniform_int_distribution<std::int64_t>(0, 8)(random);
    const TRect clip{static_cast<std::int32_t>(l), static_cast<std::int32_t>(t), static_cast<std::int32_t>(l + 8),
                     static_cast<std::int32_t>(t + 8)};
    RowSpans rows(clip);
    std::vector<std::vector<bool>> grid(kSize, std::vector<bool>(kSize, false));
    const int pieces = std::uniform_int_distribution<int>(1, 8)(random);
    for (int piece = 0; piece < pieces; ++piece) {
      std::int64_t x0 = coordinate(), x1 = coordinate(), y0 = coordinate(), y1 = coordinate();
      if (x0 > x1) std::swap(x0, x1);
      if (y0 > y1) std::swap(y0, y1);
      const bool block = random() % 2 == 0;
      if (block) {
        rows.AddBlock(y0, y1, x0, x1);
      } else {
        rows.Add(y0, x0, x1);
        y1 = y0 + 1;
      }
      for (std::int64_t y = y0; y < y1; ++y) {
        for (std::int64_t x = x0; x < x1; ++x) grid[y + 4][x + 4] = true;
      }
    }
    std::vector<Span> spans;
    rows.Emit(spans);
    std::vector<RowRun> reported;
    for (const Span& span : spans) reported.emplace_back(span.y, span.x0, span.x1);
    ASSERT_EQ(reported, Runs(grid, clip)) << "trial " << trial;
  }
}

}  // namespace
}  // namespace graphics::raster
