// startup-bench [ROUNDS]: starts the program, a minimal Qt window and a plain Qt window with the
// program's controls in turn, ROUNDS times each, and times each from the start of the process
// until the X server maps its window; prints the medians, the ratios, and the memory each
// process holds when its window maps.
// Needs an X display (scripts/run-benchmarks starts one when there is none).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Start {
  double millis = 0;  // exec to window mapped
  long rssKiB = 0;    // resident memory when mapped
};

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// Starts program and waits for a window of it to be mapped as a child of the root window.
Start TimeStart(xcb_connection_t* x, const char* program) {
  const auto begin = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    setenv("QT_QPA_PLATFORM", "xcb", 1);  // the window on the X server, whatever the caller uses
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  Start start;
  while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{xcb_wait_for_event(x), &std::free}) {
    if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
    start.millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    start.rssKiB = ResidentKiB(pid);
    break;
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return start;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 && argv[1][0] != '-' ? std::max(1, std::atoi(argv[1])) : 11;
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "startup-bench: no X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  struct Program {
    const char* name;
    const char* path;
    std::vector<double> millis, rssKiB;
  };
  Program programs[] = {{"kresbar", KRESBAR_PROGRAM, {}, {}},
                        {"minimal window", MINIMAL_WINDOW, {}, {}},
                        {"same controls", SAME_CONTROLS_WINDOW, {}, {}}};
  constexpr int kPrograms = static_cast<int>(std::size(programs));
  for (int round = 0; round < rounds; ++round) {
    // In turn, the first one moving on each round, so all see the same machine.
    for (int i = 0; i < kPrograms; ++i) {
      Program& p = programs[(round + i) % kPrograms];
      const Start s = TimeStart(x, p.path);
      p.millis.push_back(s.millis);
      p.rssKiB.push_back(static_cast<double>(s.rssKiB));
    }
  }
  xcb_disconnect(x);
  std::printf("start-up, exec to window mapped, median of %d runs each in turn\n", rounds);
  std::printf("%-16s %10s %12s\n", "program", "ms", "memory (MB)");
  for (const Program& p : programs) std::printf("%-16s %10.1f %12.1f\n", p.name, Median(p.millis), Median(p.rssKiB) / 1024);
  const auto ratio = [&](int peer) { return Median(programs[0].millis) / Median(programs[peer].millis); };
  const auto more = [&](int peer) { return (Median(programs[0].rssKiB) - Median(programs[peer].rssKiB)) / 1024; };
  std::printf("against the minimal window: ratio %.3f (goal <= 1.1), memory %+.1f MB (goal <= +3)\n", ratio(1), more(1));
  std::printf("against the same controls in plain Qt: ratio %.3f, memory %+.1f MB\n", ratio(2), more(2));
  return 0;
}
