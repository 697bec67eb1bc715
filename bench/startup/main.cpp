// startup-bench [ROUNDS]: starts the program, plain Qt windows (one bare, one with the program's
// controls) and the sketch programs a user would pick instead (where installed) in turn, ROUNDS
// times each, interleaved; times each from exec until its first lasting top-level window is
// mapped and reads its resident memory then; prints the medians and the rows with their goals.
// Needs an X display (scripts/run-benchmarks starts one when there is none).
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Median.h"
#include "StartProgram.h"

namespace {

using bench::Median;

struct Program {
  const char* name;
  std::string path;  // empty: not installed
  std::vector<double> millis, rssKiB;

  bool Measured() const { return !millis.empty(); }
};

// The program's path in PATH, or nothing.
std::string FindInPath(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

void PrintRow(const char* row, double measured, const char* goal) {
  std::printf("  %-44s %8.3f   goal %s\n", row, measured, goal);
}

}  // namespace

int main(int argc, char** argv) {
  // 21 starts each: with 11, three runs of one build in a row put ours against the same
  // controls at 0.910, 0.932 and 1.025.
  const int rounds = argc > 1 && argv[1][0] != '-' ? std::max(1, std::atoi(argv[1])) : 21;
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "startup-bench: no X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  std::vector<Program> programs = {{"kresbar", KRESBAR_PROGRAM, {}, {}},
                                   {"same controls", SAME_CONTROLS_WINDOW, {}, {}},
                                   {"bare Qt window", MINIMAL_WINDOW, {}, {}},
                                   {"mtpaint", FindInPath("mtpaint"), {}, {}},
                                   {"kolourpaint", FindInPath("kolourpaint"), {}, {}},
                                   {"tuxpaint", FindInPath("tuxpaint"), {}, {}}};
  std::vector<Program*> present;
  for (Program& p : programs) {
    if (!p.path.empty()) present.push_back(&p);
  }
  for (int round = 0; round < rounds; ++round) {
    // In turn, the first one moving on each round, so all see the same machine.
    for (std::size_t i = 0; i < present.size(); ++i) {
      Program& p = *present[(static_cast<std::size_t>(round) + i) % present.size()];
      if (const std::optional<startup::Start> s = startup::TimeStart(x, p.path.c_str())) {
        p.millis.push_back(s->millis);
        p.rssKiB.push_back(static_cast<double>(s->rssKiB));
      }
    }
  }
  xcb_disconnect(x);

  std::printf("start-up, exec to the first lasting window mapped (fresh HOME, own session bus),\n"
              "median of up to %d starts each (starts: those that showed a lasting window), interleaved\n", rounds);
  std::printf("%-16s %10s %12s %14s %16s %7s\n", "program", "ms", "memory (MiB)", "time / ours", "memory / ours",
              "starts");
  const Program& ours = programs[0];
  if (!ours.Measured()) {
    std::fprintf(stderr, "startup-bench: kresbar showed no window\n");
    return 1;
  }
  for (const Program& p : programs) {
    if (p.path.empty()) {
      std::printf("%-16s   not installed: skipped (scripts/install-deps bench installs it)\n", p.name);
    } else if (!p.Measured()) {
      std::printf("%-16s   no lasting window within the time allowed: skipped\n", p.name);
    } else {
      std::printf("%-16s %10.1f %12.1f %14.2f %16.2f %7zu\n", p.name, Median(p.millis), Median(p.rssKiB) / 1024,
                  Median(p.millis) / Median(ours.millis), Median(p.rssKiB) / Median(ours.rssKiB), p.millis.size());
    }
  }
  std::printf("rows (ours / peer):\n");
  const Program& same = programs[1];
  if (same.Measured()) {
    PrintRow("time against the same controls in plain Qt", Median(ours.millis) / Median(same.millis), "<= 1.0");
    std::printf("  %-44s %+8.1f   goal <= +1 MiB\n", "memory against them (MiB)",
                (Median(ours.rssKiB) - Median(same.rssKiB)) / 1024);
  }
  const Program& mtpaint = programs[3];
  if (mtpaint.Measured()) {
    PrintRow("time against mtpaint", Median(ours.millis) / Median(mtpaint.millis), "<= 0.8");
    // What Qt itself needs for these controls, against the same mtpaint starts: the row
    // above can go below it only by what the program does faster than a plain Qt build.
    if (same.Measured())
      std::printf("  %-44s %8.3f   (no goal: the plain Qt build of these controls)\n",
                  "  the same controls in plain Qt against it", Median(same.millis) / Median(mtpaint.millis));
    PrintRow("memory against mtpaint", Median(ours.rssKiB) / Median(mtpaint.rssKiB),
             "the floor: the same controls in plain Qt");
  } else {
    std::printf("  time and memory against mtpaint: skipped, mtpaint not measured\n");
  }
  return 0;
}
