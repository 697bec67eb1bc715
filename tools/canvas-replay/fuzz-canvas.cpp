// libFuzzer target: any script that parses runs on the canvas without a fault (under
// ASan/UBSan), in bounded time, and every operation changes no pixel outside the
// rectangle it reports.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "CanvasScript.h"

namespace {

void CheckChangedRect(const graphics::TBitmap& before, const graphics::TBitmap& after, const graphics::TRect& changed) {
  for (std::int32_t y = 0; y < after.Height(); ++y) {
    const graphics::Pixel* a = before.ScanLine(y);
    const graphics::Pixel* b = after.ScanLine(y);
    for (std::int32_t x = 0; x < after.Width(); ++x) {
      if (a[x] != b[x] && !changed.Contains(x, y)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const canvas_script::ParseResult script =
      canvas_script::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!script.Ok()) return 0;
  canvas_script::Scene scene;
  graphics::TRect changed;
  scene.canvas.OnChange = [&changed](const graphics::TRect& r) { changed = r; };
  for (const canvas_script::Command& command : script.commands) {
    graphics::TBitmap before;
    before.Assign(scene.picture);
    changed = {};
    canvas_script::Execute(command, scene);
    CheckChangedRect(before, scene.picture, changed);
  }
  return 0;
}
