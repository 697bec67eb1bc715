// latency-bench [ROUNDS [ITERATIONS]]: for each tool, with a small shape and one as large as
// the drawing area, the time from a mouse move delivered to the window until the drawing area
// has been repainted on the window's surface, against repainting the whole drawing area the
// same way, measured in alternating rounds in this one run. Runs on the offscreen platform.
#include <QApplication>
#include <QPaintEvent>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Measure.h"
#include "ProgramWindow.h"

namespace {

struct Case {
  const char* tool;   // the tool button
  const char* shape;  // "small" or "full"
  QPoint press;       // where the drag starts
  QPoint moveA;       // the moves alternate between these, so each one changes the picture
  QPoint moveB;
};

const Case kCases[] = {
    {"pero", "small", {300, 240}, {310, 250}, {302, 244}},
    {"pero", "full", {0, 0}, {607, 495}, {0, 1}},
    {"Ciara", "small", {300, 240}, {310, 250}, {308, 246}},
    {"Ciara", "full", {0, 0}, {607, 495}, {600, 490}},
    {"obdlznik", "small", {300, 240}, {310, 250}, {308, 246}},
    {"obdlznik", "full", {0, 0}, {608, 496}, {600, 490}},
    {"elipsa", "small", {300, 240}, {310, 250}, {308, 246}},
    {"elipsa", "full", {0, 0}, {608, 496}, {600, 490}},
};

// Counts the drawing area's paint events and keeps the last one's rectangle.
class PaintWatcher : public QObject {
 public:
  int paints = 0;
  QRect lastRect;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      lastRect = static_cast<QPaintEvent*>(event)->rect();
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
  std::printf("%-9s %-6s %14s %16s %7s  %s\n", "tool", "shape", "move (us)", "full area (us)", "ratio",
              "repainted per move");
  for (const Case& c : kCases) {
    program.ClickControl(c.tool);
    program.Press(c.press);
    latency::ProgramWindow::Present();
    const int paintsBefore = watcher.paints;
    QRect repainted;
    const auto move = [&](int i) {
      program.Move(i % 2 ? c.moveA : c.moveB);
      latency::ProgramWindow::Present();
      repainted = watcher.lastRect;
    };
    const auto fullRepaint = [&](int) {
      program.DrawingArea().update();
      latency::ProgramWindow::Present();
    };
    const latency::PairTiming timing = latency::MeasurePair(move, fullRepaint, rounds, iterations);
    const int paints = watcher.paints - paintsBefore;
    program.Release(c.moveA);
    latency::ProgramWindow::Present();
    if (paints < 2 * rounds * iterations) {
      std::fprintf(stderr, "latency-bench: %s %s: %d repaints for %d moves and full repaints\n", c.tool, c.shape,
                   paints, 2 * rounds * iterations);
      return 1;
    }
    std::printf("%-9s %-6s %14.1f %16.1f %7.3f  %dx%d\n", c.tool, c.shape, timing.caseNanos / 1000,
                timing.peerNanos / 1000, timing.Ratio(), repainted.width(), repainted.height());
  }
  return 0;
}
