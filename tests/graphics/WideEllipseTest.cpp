// The wide-pen ellipse outline against its definition: a disc of the pen at every pixel of the
// 1-pixel outline and a band along every diagonal step between two rows, united row by row.
// The outline is made from chains of discs, one span per row and side; these tests hold it to
// the definition on boxes of every shape, and check the disc's property the chains rest on.
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "raster/Ellipse.h"
#include "raster/EllipseRows.h"
#include "raster/WideBand.h"
#include "raster/WideDisc.h"
#include "raster/WideDots.h"
#include "raster/WideRows.h"

namespace graphics::raster {
namespace {

using Row = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // y, x0, x1

std::vector<Row> Rows(const std::vector<Span>& spans) {
  std::vector<Row> rows;
  for (const Span& s : spans) rows.emplace_back(s.y, s.x0, s.x1);
  return rows;
}

// The definition, pixel by pixel: a disc at each outline pixel, a band along each diagonal step.
std::vector<Row> ByDefinition(const TRect& box, std::int32_t width, const TRect& clip) {
  RowSpans rows(clip);
  const std::int64_t reach = width / 2 + 2;
  const std::vector<EllipseRow> outline = EllipseRowsIn(box, clip.Top - reach, std::int64_t{clip.Bottom} + reach);
  struct Run {
    std::int64_t start, end;
  };
  const auto sides = [&](const EllipseRow& row) {
    return std::pair<Run, Run>{{row.outer, row.inner + 1}, {RightRunStart(box, row), RightEnd(box, row)}};
  };
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto [left, right] = sides(outline[i]);
    for (const Run run : {left, right}) {
      for (std::int64_t x = run.start; x < run.end; ++x) AddDisc({x, outline[i].y}, width, rows);
    }
    if (i + 1 == outline.size() || outline[i + 1].y != outline[i].y + 1) continue;
    const auto [lowerLeft, lowerRight] = sides(outline[i + 1]);
    const std::int64_t y = outline[i].y;
    for (const auto& [upper, lower] : {std::pair{left, lowerLeft}, std::pair{right, lowerRight}}) {
      if (lower.end == upper.start) AddBand({upper.start, y}, {upper.start - 1, y + 1}, width, rows);
      else if (upper.end == lower.start) AddBand({upper.end - 1, y}, {upper.end, y + 1}, width, rows);
    }
  }
  std::vector<Span> spans;
  rows.Emit(spans);
  return Rows(spans);
}

std::vector<Row> Stroked(const TRect& box, std::int32_t width, const TRect& clip) {
  std::vector<Span> spans;
  WideEllipseOutline(box, width, clip, spans);
  return Rows(spans);
}

// Round, flat, tall and thin boxes (thin ones skip rows, which splits a side's chain), whole
// and clipped, with odd and even pens from 2 to 61 pixels.
TEST(WideEllipse, IsTheUnionOfDiscsAndBandsAlongTheOutline) {
  std::mt19937 random(23);
  const auto between = [&](std::int32_t lo, std::int32_t hi) { return std::uniform_int_distribution<std::int32_t>(lo, hi)(random); };
  for (int i = 0; i < 600; ++i) {
    const std::int32_t w = i % 4 == 0 ? between(3, 6) : between(3, 220), h = i % 4 == 1 ? between(3, 6) : between(3, 220);
    const TRect box{between(-60, 60), between(-60, 60), 0, 0};
    const TRect shape{box.Left, box.Top, box.Left + w, box.Top + h};
    const std::int32_t width = between(2, 61);
    const TRect clip = i % 3 == 0 ? TRect{-400, -400, 400, 400}
                                  : TRect{between(-100, 100), between(-100, 100), between(100, 300), between(100, 300)};
    ASSERT_EQ(Stroked(shape, width, clip), ByDefinition(shape, width, clip))
        << "box " << shape.Left << "," << shape.Top << "," << shape.Right << "," << shape.Bottom << " pen " << width
        << " clip " << clip.Left << "," << clip.Top << "," << clip.Right << "," << clip.Bottom;
  }
}

// Boxes much larger than the clip, whose outline comes near it on some rows only: at the clip's
// top or bottom, in its middle rows alone, or at top and bottom with the rows between far off
// on both sides; odd and even pens, one the same width as another case's with other rows.
TEST(WideEllipse, CrossingTheClipOnSomeRowsIsTheUnionAlongTheWholeOutline) {
  const struct {
    TRect box;
    std::int32_t width;
    TRect clip;
  } kCases[] = {
      {{0, 0, 3000, 3000}, 31, {0, -50, 40, 3050}},       // the left side, in the middle rows
      {{0, 0, 3000, 3000}, 31, {1300, -20, 1700, 400}},   // the top, cut by the clip's sides
      {{0, 0, 3000, 2000}, 40, {1400, -60, 1600, 2060}},  // top and bottom, far off in between
      {{-2000, 37, 2000, 5000}, 50, {0, 0, 608, 496}},    // the top of a flat curve, the rest far off
      {{-2000, -4000, 2000, 300}, 24, {-100, -30, 500, 330}},  // its bottom, the clip cut at the pen
  };
  for (const auto& c : kCases) {
    ASSERT_EQ(Stroked(c.box, c.width, c.clip), ByDefinition(c.box, c.width, c.clip))
        << "box " << c.box.Left << "," << c.box.Top << "," << c.box.Right << "," << c.box.Bottom << " pen " << c.width;
  }
}

// What the chains rest on: every row of the pen's disc holds its centre column, and the disc
// is its own mirror image (an even width's moved one column left), so the right side of an
// outline is the left side's mirror image.
TEST(WideEllipse, EveryDiscRowHoldsTheCentreAndMirrorsItself) {
  for (std::int32_t width = 1; width <= 400; ++width) {
    const Disc disc(width, -width, width);
    const std::int64_t shift = width % 2 == 0 ? 1 : 0;
    for (std::int64_t dy = disc.Top(); dy < disc.Bottom(); ++dy) {
      const auto [left, right] = disc.Span(dy);
      ASSERT_TRUE(left <= 0 && right >= 1) << "width " << width << " row " << dy;
      ASSERT_EQ(-left - shift, right - 1) << "width " << width << " row " << dy;
    }
  }
}

}  // namespace
}  // namespace graphics::raster
