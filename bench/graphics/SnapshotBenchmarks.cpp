// The snapshot of the rubber band: taking it (Assign) must not copy pixels, and putting it
// back (Draw at (0, 0)) must copy only what changed since it was taken.
#include <QImage>
#include <QPainter>
#include <cstring>
#include <string>
#include <vector>

#include "Benchmarks.h"
#include "SamplePicture.h"
#include "graphics/Canvas.h"

namespace bench {
namespace {

using namespace graphics;

// Takes the snapshot of one of two pictures of the given size in turn, so every Assign
// drops a share and takes another, as at each press of the mouse.
void AssignSnapshot(benchmark::State& state, std::int32_t width, std::int32_t height) {
  TBitmap pictures[2] = {TBitmap(width, height), TBitmap(width, height)};
  PaintSample(pictures[0], 1);
  PaintSample(pictures[1], 2);
  TBitmap snapshot;
  unsigned turn = 0;
  for (auto _ : state) {
    snapshot.Assign(pictures[++turn & 1]);
    benchmark::DoNotOptimize(snapshot);
    benchmark::ClobberMemory();
  }
}

void CopyAllPixels(benchmark::State& state) {
  const std::size_t count = std::size_t{kPictureWidth} * kPictureHeight;
  std::vector<Pixel> source(count, 0x00336699), target(count);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), count * sizeof(Pixel));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}

// One move of the rubber band: the snapshot back, then the new 32 by 32 rectangle.
void RubberBandMove(benchmark::State& state) {
  TBitmap picture(kPictureWidth, kPictureHeight);
  PaintSample(picture, 3);
  TCanvas canvas(picture);
  canvas.Pen.SetColor(clBlack);
  canvas.Brush.SetColor(clRed);
  TBitmap snapshot;
  snapshot.Assign(picture);

  std::int32_t step = 0;
  const auto move = [&] {
    canvas.Draw(0, 0, snapshot);
    const std::int32_t x = 100 + step % 300, y = 80 + step % 200;
    ++step;
    return canvas.Rectangle(x, y, x + 32, y + 32);
  };
  move();  // the first move pays for the copy-on-write; what is measured is every later one
  for (auto _ : state) {
    benchmark::DoNotOptimize(move());
    benchmark::ClobberMemory();
  }
}

// The same move as a QPainter program written for speed would make it: it remembers the
// rectangle it drew last and puts back only that rectangle of its snapshot, then draws the
// new rectangle with the same pen and brush.
void QtRubberBandMove(benchmark::State& state) {
  TBitmap sample(kPictureWidth, kPictureHeight);
  PaintSample(sample, 3);
  const QImage snapshot = QImage(reinterpret_cast<const uchar*>(sample.Bits()), kPictureWidth, kPictureHeight,
                                 kPictureWidth * 4, QImage::Format_RGB32)
                              .copy();
  QImage picture = snapshot.copy();
  QPainter painter(&picture);
  painter.setPen(QPen(QColor(Qt::black), 1));
  painter.setBrush(QColor(Qt::red));
  std::int32_t step = 0;
  QRect last;
  const auto move = [&] {
    if (!last.isEmpty()) painter.drawImage(last.topLeft(), snapshot, last);
    const std::int32_t x = 100 + step % 300, y = 80 + step % 200;
    ++step;
    painter.drawRect(x, y, 31, 31);  // covers 32 by 32 pixels, as the canvas's Rectangle(x, y, x + 32, y + 32)
    last = QRect(x, y, 32, 32);
    return last;
  };
  move();
  for (auto _ : state) {
    benchmark::DoNotOptimize(move());
    benchmark::ClobberMemory();
  }
}

// The press and the first move of a drag: the snapshot is taken, and the first rectangle
// makes the picture its own copy of the shared pixels. A plain copy of the picture is the
// least that first write can cost.
void FirstMoveOfDrag(benchmark::State& state) {
  TBitmap picture(kPictureWidth, kPictureHeight);
  PaintSample(picture, 6);
  TCanvas canvas(picture);
  canvas.Pen.SetColor(clWhite);
  TBitmap snapshot;
  for (auto _ : state) {
    snapshot.Assign(picture);
    canvas.Draw(0, 0, snapshot);
    benchmark::DoNotOptimize(canvas.Rectangle(300, 240, 332, 272));
    benchmark::ClobberMemory();
  }
}

// Draw when nothing ties the picture to the source: two unrelated bitmaps in turn.
void DrawUnrelatedPicture(benchmark::State& state) {
  TBitmap picture(kPictureWidth, kPictureHeight);
  TBitmap sources[2] = {TBitmap(kPictureWidth, kPictureHeight), TBitmap(kPictureWidth, kPictureHeight)};
  PaintSample(sources[0], 4);
  PaintSample(sources[1], 5);
  TCanvas canvas(picture);
  unsigned turn = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(canvas.Draw(0, 0, sources[++turn & 1]));
    benchmark::ClobberMemory();
  }
}

}  // namespace

std::vector<Comparison> RegisterSnapshotBenchmarks() {
  MeasureSideBySide(benchmark::RegisterBenchmark("snapshot/assign_608x496", AssignSnapshot, kPictureWidth, kPictureHeight));
  MeasureSideBySide(benchmark::RegisterBenchmark("snapshot/assign_4096x4096", AssignSnapshot, 4096, 4096));
  MeasureSideBySide(benchmark::RegisterBenchmark("snapshot/memcpy_608x496", CopyAllPixels));
  MeasureSideBySide(benchmark::RegisterBenchmark("snapshot/rubber_band_move", RubberBandMove));
  MeasureSideBySide(benchmark::RegisterBenchmark("snapshot/draw_unrelated_608x496", DrawUnrelatedPicture));
  MeasureSideBySide(benchmark::RegisterBenchmark("snapshot/first_move_of_drag", FirstMoveOfDrag));
  MeasureSideBySide(benchmark::RegisterBenchmark("snapshot/rubber_band_move_qt", QtRubberBandMove));
  return {
      {"assign 4096x4096", "snapshot/assign_4096x4096", "snapshot/assign_608x496", "assign 608x496", "~1"},
      {"assign 608x496", "snapshot/assign_608x496", "snapshot/memcpy_608x496", "memcpy 608x496x4", "<< 1"},
      {"rubber-band move (32x32)", "snapshot/rubber_band_move", "snapshot/draw_unrelated_608x496",
       "Draw of an unrelated 608x496", "<= 0.1"},
      {"rubber-band move (32x32)", "snapshot/rubber_band_move", "snapshot/memcpy_608x496", "memcpy 608x496x4",
       "<= 0.1"},
      {"rubber-band move (32x32)", "snapshot/rubber_band_move", "snapshot/rubber_band_move_qt",
       "QPainter, changed rectangle only", "<= 0.5"},
      {"first move of a drag", "snapshot/first_move_of_drag", "snapshot/memcpy_608x496", "memcpy 608x496x4",
       "<= 2"},
  };
}

}  // namespace bench
