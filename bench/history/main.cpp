// The picture history's costs. First a table: the bytes one step keeps against the area it
// changed (counted, not timed). Then the time of undoing a step, against one memcpy of the
// whole picture in the same run: a whole-picture step (a clear, an open) and a shape's step,
// and the undo of a whole-picture step with the first write after it, which pays for the copy
// that the picture and the history's record of it then need. Last, the memory the process
// keeps after the history drops its steps.
#include <cstring>
#include <iostream>
#include <vector>

#include "HistoryMemory.h"
#include "RatioTable.h"
#include "document/PictureHistory.h"

namespace {

using namespace graphics;
constexpr std::int32_t kWidth = 608, kHeight = 496;

// A picture with a history that holds one step: the rectangle r filled.
struct OneStep {
  explicit OneStep(const TRect& r) {
    canvas.Brush.SetColor(clRed);
    canvas.OnChange = [this](const TRect& changed) { history.NoteChange(changed); };
    canvas.FillRect(r);
    history.Commit();
  }
  TBitmap picture{kWidth, kHeight};
  TCanvas canvas{picture};
  document::PictureHistory history{canvas};
};

void PrintStepSizes() {
  std::cout << "Bytes kept per history step against the area the step changed:\n"
            << "  changed area        pixels   bytes/step   bytes/pixel\n";
  for (const TRect r : {TRect{0, 0, 1, 1}, TRect{10, 10, 42, 42}, TRect{0, 0, 100, 100}, TRect{50, 40, 350, 240},
                        TRect{0, 0, kWidth, kHeight}}) {
    OneStep step(r);
    const auto pixels = static_cast<std::size_t>(r.Width() * r.Height());
    std::printf("  %4lld x %-4lld   %12zu %12zu %13.2f\n", static_cast<long long>(r.Width()),
                static_cast<long long>(r.Height()), pixels, step.history.Bytes(),
                static_cast<double>(step.history.Bytes()) / static_cast<double>(pixels));
  }
  std::cout << '\n';
}

// Undo and redo in turn: each iteration puts one step back or forward.
void UndoStep(benchmark::State& state, TRect r) {
  OneStep step(r);
  bool undone = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(undone ? step.history.Redo() : step.history.Undo());
    undone = !undone;
  }
}

// The same, each followed by the first write to one pixel of the picture, which copies the
// pixels that the picture shares with the history. The write goes past the canvas, so the
// history does not see it and the steps stay as they are.
void UndoWholeStepThenDraw(benchmark::State& state) {
  OneStep step({0, 0, kWidth, kHeight});
  bool undone = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(undone ? step.history.Redo() : step.history.Undo());
    step.picture.BeginWrite({5, 5, 6, 6})[5 * kWidth + 5] = 0x00FFFFFF;
    undone = !undone;
  }
}

void CopyWholePicture(benchmark::State& state) {
  const std::size_t count = std::size_t{kWidth} * kHeight;
  std::vector<Pixel> source(count, 0x00336699), target(count);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), count * sizeof(Pixel));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  PrintStepSizes();

  bench::MeasureSideBySide(benchmark::RegisterBenchmark("copy_whole_picture", CopyWholePicture));
  bench::MeasureSideBySide(benchmark::RegisterBenchmark("undo_whole_picture_step", UndoStep, TRect{0, 0, kWidth, kHeight}));
  bench::MeasureSideBySide(benchmark::RegisterBenchmark("undo_100x100_step", UndoStep, TRect{100, 100, 200, 200}));
  bench::MeasureSideBySide(benchmark::RegisterBenchmark("undo_whole_step_then_dot", UndoWholeStepThenDraw));
  const std::vector<bench::Comparison> rows = {
      {"undo, whole-picture step", "undo_whole_picture_step", "copy_whole_picture", "memcpy 608x496x4", "<= 1"},
      {"undo, 100x100 step", "undo_100x100_step", "copy_whole_picture", "memcpy 608x496x4", "<= 1"},
      {"undo whole + first write", "undo_whole_step_then_dot", "copy_whole_picture", "memcpy 608x496x4", ""},
  };
  const int status = bench::RunAndPrintRatios(argc, argv, rows);
  std::cout << '\n';
  bench::PrintHistoryMemory(std::cout);
  return status;
}
