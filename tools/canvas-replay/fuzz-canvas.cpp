// libFuzzer target over canvas scripts: any script that parses runs without a fault (ASan and
// UBSan over the whole graphics library), in time bounded by the picture, and every operation
// changes no pixel outside the rectangles it reports (an outline reports a few along it).
//
// The picture is small and of odd size: the check after each operation then costs little
// beside the operation itself, the clipping that the rasterizer does is the same for every
// picture size, and shapes cross the picture's edges far more often.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "CanvasScript.h"

namespace {

constexpr std::int32_t kWidth = 75, kHeight = 61;

using Pixels = std::vector<graphics::Pixel>;

void CopyPixels(const graphics::TBitmap& bitmap, Pixels& out) {
  out.resize(static_cast<std::size_t>(kWidth) * kHeight);
  for (std::int32_t y = 0; y < kHeight; ++y)
    std::memcpy(&out[static_cast<std::size_t>(y) * kWidth], bitmap.ScanLine(y), kWidth * sizeof(graphics::Pixel));
}

bool Reported(const std::vector<graphics::TRect>& changed, std::int32_t x, std::int32_t y) {
  for (const graphics::TRect& r : changed)
    if (r.Contains(x, y)) return true;
  return false;
}

void CheckChanged(const Pixels& before, const graphics::TBitmap& after, const std::vector<graphics::TRect>& changed) {
  for (std::int32_t y = 0; y < kHeight; ++y) {
    const graphics::Pixel* was = &before[static_cast<std::size_t>(y) * kWidth];
    const graphics::Pixel* is = after.ScanLine(y);
    for (std::int32_t x = 0; x < kWidth; ++x) {
      if (was[x] != is[x] && !Reported(changed, x, y)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const canvas_script::ParseResult script =
      canvas_script::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!script.Ok()) return 0;
  canvas_script::Scene scene(kWidth, kHeight);
  std::vector<graphics::TRect> changed;
  scene.canvas.OnChange = [&changed](const graphics::TRect& r) { changed.push_back(r); };
  Pixels before;
  for (const canvas_script::Command& command : script.commands) {
    CopyPixels(scene.picture, before);
    changed.clear();
    canvas_script::Execute(command, scene);
    CheckChanged(before, scene.picture, changed);
  }
  return 0;
}
