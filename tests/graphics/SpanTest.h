#pragma once
// Gathering what a span rasterizer reports, with the checks every shape test makes: each
// pixel reported once, and nothing outside the clip.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "graphics/Rect.h"
#include "raster/Spans.h"

namespace graphics::raster::spantest {

// Where a rasterizer under test reports its spans, one call each.
using SpanSink = std::function<void(std::int32_t y, std::int32_t x0, std::int32_t x1)>;
using Pixels = std::set<std::pair<std::int64_t, std::int64_t>>;  // (x, y)
using Rasterizer = std::function<void(const TRect& clip, const SpanSink& sink)>;

inline const TRect kWide{-4096, -4096, 4096, 4096};

// What a rasterizer that appends to a list reported, passed on to sink span by span.
inline void Report(const std::vector<Span>& spans, const SpanSink& sink) {
  for (const Span& span : spans) sink(span.y, span.x0, span.x1);
}

// What one call reports: its pixels, and whether any was reported twice or outside the clip.
struct Painted {
  Pixels pixels;
  bool repeated = false;
  bool outsideClip = false;
};

// The same checks by spans alone, for clips too large to gather pixel by pixel.
struct Counted {
  std::int64_t pixels = 0;
  bool repeated = false;
  bool outsideClip = false;
};

inline Counted Count(const Rasterizer& rasterize, const TRect& clip) {
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> spans;
  Counted counted;
  rasterize(clip, [&](std::int32_t y, std::int32_t x0, std::int32_t x1) {
    if (x0 >= x1 || !clip.Contains(x0, y) || !clip.Contains(x1 - 1, y)) counted.outsideClip = true;
    spans.emplace_back(y, x0, x1);
    counted.pixels += std::int64_t{x1} - x0;
  });
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i) {
    const auto [y, x0, x1] = spans[i];
    const auto [py, px0, px1] = spans[i - 1];
    if (y == py && x0 < px1) counted.repeated = true;
  }
  return counted;
}

inline Painted Paint(const Rasterizer& rasterize, const TRect& clip = kWide) {
  Painted painted;
  rasterize(clip, [&](std::int32_t y, std::int32_t x0, std::int32_t x1) {
    if (x0 >= x1 || !clip.Contains(x0, y) || !clip.Contains(x1 - 1, y)) painted.outsideClip = true;
    for (std::int32_t x = x0; x < x1; ++x) {
      if (!painted.pixels.insert({x, y}).second) painted.repeated = true;
    }
  });
  return painted;
}

}  // namespace graphics::raster::spantest
