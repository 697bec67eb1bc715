// latency-bench [ROUNDS [ITERATIONS]]: for each tool, with a small shape and one as large as
// the drawing area, the time from a mouse move delivered to the window until the drawing area
// has been repainted on the window's surface, against repainting the whole drawing area the
// same way, measured in alternating rounds in this one run. Then, for the same rows, the
// drawing area's hand-made paint and region against the plain way with Qt (PlainWays.h).
// Runs on the offscreen platform.
#include <QApplication>
#include <QPaintEvent>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Measure.h"
#include "PlainWays.h"
#include "ProgramWindow.h"
#include "RegionUnion.h"

namespace {

struct Case {
  const char* tool;   // the tool button
  const char* shape;  // "small" or "full"
  const char* brush;  // the pattern button chosen first: "solid", or "clearr" for outlines only
  QPoint press;       // where the drag starts
  QPoint moveA;       // the moves alternate between these, so each one changes the picture
  QPoint moveB;
};

const Case kCases[] = {
    {"pero", "small", "solid", {300, 240}, {310, 250}, {302, 244}},
    {"pero", "full", "solid", {0, 0}, {607, 495}, {0, 1}},
    {"Ciara", "small", "solid", {300, 240}, {310, 250}, {308, 246}},
    {"Ciara", "full", "solid", {0, 0}, {607, 495}, {600, 490}},
    {"obdlznik", "small", "solid", {300, 240}, {310, 250}, {308, 246}},
    {"obdlznik", "full", "solid", {0, 0}, {608, 496}, {600, 490}},
    {"elipsa", "small", "solid", {300, 240}, {310, 250}, {308, 246}},
    {"elipsa", "full", "solid", {0, 0}, {608, 496}, {600, 490}},
    {"obdlznik", "full", "clearr", {0, 0}, {608, 496}, {600, 490}},
    {"elipsa", "full", "clearr", {0, 0}, {608, 496}, {600, 490}},
};

// What a move should cost against a repaint of the whole area: a full-size shape that changes
// only its outline (a line, an outline with a clear brush) should cost no more than the
// repaint, the clear ellipse (the outline with the most pixels) clearly less; a full-size
// filled shape changes the whole area and repaints it, so costs more.
const char* Goal(const Case& c) {
  if (std::string_view(c.shape) == "small") return "<< 1";
  const bool clear = std::string_view(c.brush) == "clearr";
  if (clear && std::string_view(c.tool) == "elipsa") return "<= 0.8";
  const bool outline = std::string_view(c.tool) == "pero" || std::string_view(c.tool) == "Ciara" || clear;
  return outline ? "<= 1" : "-";
}

// Counts the drawing area's paint events and keeps the last one's region.
class PaintWatcher : public QObject {
 public:
  int paints = 0;
  QRegion lastRegion;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      lastRegion = static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

// The positional numbers among the arguments; options meant for other benchmark programs
// ("--benchmark_filter=...") are passed to every program by scripts/run-benchmarks and skipped.
std::vector<int> Numbers(int argc, char** argv) {
  std::vector<int> numbers;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '-') numbers.push_back(std::max(1, std::atoi(argv[i])));
  }
  return numbers;
}

// The hand-made paths against the plain way, for one row: the times of the one and the other.
struct PlainRow {
  const Case* row;
  latency::PairTiming paint;   // a move: the area's own paint, against drawImage per rectangle
  latency::PairTiming region;  // a move's rectangles: one update of their union, against one per rectangle
  int reported;                // rectangles reported per move
};

void PrintPlainWays(const std::vector<PlainRow>& rows) {
  std::printf("\nthe drawing area's own paint and region against the plain way (QPainter::drawImage per rectangle;"
              " QWidget::update per rectangle)\n");
  std::printf("%-9s %-6s %-6s %11s %12s %7s   %11s %12s %7s %6s\n", "tool", "shape", "brush", "copy (us)",
              "drawImage", "ratio", "union (us)", "update each", "ratio", "rects");
  for (const PlainRow& r : rows)
    std::printf("%-9s %-6s %-6s %11.1f %12.1f %7.3f   %11.1f %12.1f %7.3f %6d\n", r.row->tool, r.row->shape,
                r.row->brush, r.paint.caseNanos / 1000, r.paint.peerNanos / 1000, r.paint.Ratio(),
                r.region.caseNanos / 1000, r.region.peerNanos / 1000, r.region.Ratio(), r.reported);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<int> numbers = Numbers(argc, argv);
  const int rounds = numbers.size() > 0 ? numbers[0] : 7;
  const int iterations = numbers.size() > 1 ? numbers[1] : 200;
  latency::ProgramWindow program;
  PaintWatcher watcher;
  program.DrawingArea().installEventFilter(&watcher);
  program.ClickControl("ColorListBox1");  // a pen and a fill colour that show on black
  program.ClickControl("ColorListBox2");

  std::printf("mouse move to repainted drawing area, against a repaint of the whole area (%d rounds of %d)\n",
              rounds, iterations);
  std::printf("%-9s %-6s %-6s %14s %16s %7s %5s  %s\n", "tool", "shape", "brush", "move (us)", "full area (us)",
              "ratio", "goal", "repainted per move (bounds, rectangles, pixels)");
  std::vector<PlainRow> plainRows;
  latency::PlainPaint plainPaint(program.DrawingArea(), program.Form().Image1->Picture());
  for (const Case& c : kCases) {
    program.ClickControl(c.brush);
    program.ClickControl(c.tool);
    program.Press(c.press);
    latency::ProgramWindow::Present();
    const int paintsBefore = watcher.paints;
    QRegion repainted;
    const auto move = [&](int i) {
      program.Move(i % 2 ? c.moveA : c.moveB);
      latency::ProgramWindow::Present();
      repainted = watcher.lastRegion;
    };
    const auto fullRepaint = [&](int) {
      program.DrawingArea().update();
      latency::ProgramWindow::Present();
    };
    const latency::PairTiming timing = latency::MeasurePair(move, fullRepaint, rounds, iterations);
    const int paints = watcher.paints - paintsBefore;

    const auto plainMove = [&](int i) {
      program.DrawingArea().installEventFilter(&plainPaint);
      move(i);
      program.DrawingArea().removeEventFilter(&plainPaint);
    };
    const latency::PairTiming paintTiming = latency::MeasurePair(move, plainMove, rounds, iterations);
    // The rectangles of a move to A and of one back to B, as the model reports them.
    ui::TImage& image = *program.Form().Image1;
    latency::InvalidationRecorder recorder(*image.Peer());
    image.SetPeer(&recorder);
    std::vector<QRect> reported[2];
    for (int i = 0; i < 2; ++i) {
      recorder.rects.clear();
      move(i);
      reported[i] = recorder.rects;
    }
    image.SetPeer(&recorder.Peer());
    QWidget& area = program.DrawingArea();
    const auto unionUpdate = [&](int i) {
      area.update(ui::qt::UnionOf(reported[i % 2]));
      latency::ProgramWindow::Present();
    };
    const auto eachUpdate = [&](int i) {
      for (const QRect& r : reported[i % 2]) area.update(r);
      latency::ProgramWindow::Present();
    };
    const latency::PairTiming regionTiming = latency::MeasurePair(unionUpdate, eachUpdate, rounds, iterations);
    plainRows.push_back({&c, paintTiming, regionTiming, static_cast<int>(reported[1].size())});

    program.Release(c.moveA);
    latency::ProgramWindow::Present();
    if (paints < 2 * rounds * iterations) {
      std::fprintf(stderr, "latency-bench: %s %s: %d repaints for %d moves and full repaints\n", c.tool, c.shape,
                   paints, 2 * rounds * iterations);
      return 1;
    }
    const QRect bounds = repainted.boundingRect();
    long long pixels = 0;
    for (const QRect& r : repainted) pixels += static_cast<long long>(r.width()) * r.height();
    std::printf("%-9s %-6s %-6s %14.1f %16.1f %7.3f %5s  %dx%d, %d, %lld\n", c.tool, c.shape, c.brush,
                timing.caseNanos / 1000, timing.peerNanos / 1000, timing.Ratio(), Goal(c), bounds.width(),
                bounds.height(), static_cast<int>(repainted.rectCount()), pixels);
  }
  PrintPlainWays(plainRows);
  return 0;
}
