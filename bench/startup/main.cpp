// startup-bench [ROUNDS]: starts the program and a minimal Qt window in turn, ROUNDS times
// each, and times each from the start of the process until the X server maps its window;
// prints the medians, their ratio, and the memory each process holds when its window maps.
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

  std::vector<double> ours, peer, oursRss, peerRss;
  for (int round = 0; round < rounds; ++round) {
    // In turn, the order swapped each round, so both see the same machine.
    for (int i = 0; i < 2; ++i) {
      const bool program = (round + i) % 2 == 0;
      const Start s = TimeStart(x, program ? KRESBAR_PROGRAM : MINIMAL_WINDOW);
      (program ? ours : peer).push_back(s.millis);
      (program ? oursRss : peerRss).push_back(static_cast<double>(s.rssKiB));
    }
  }
  xcb_disconnect(x);
  const double a = Median(ours), b = Median(peer);
  std::printf("start-up, exec to window mapped, median of %d runs each in turn\n", rounds);
  std::printf("%-16s %10s %12s\n", "program", "ms", "memory (MB)");
  std::printf("%-16s %10.1f %12.1f\n", "kresbar", a, Median(oursRss) / 1024);
  std::printf("%-16s %10.1f %12.1f\n", "minimal window", b, Median(peerRss) / 1024);
  std::printf("ratio %.3f (goal <= 1.1), memory %+.1f MB (goal <= +3)\n", a / b,
              (Median(oursRss) - Median(peerRss)) / 1024);
  return 0;
}
