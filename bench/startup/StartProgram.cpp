#include "StartProgram.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace startup {
namespace {

using Clock = std::chrono::steady_clock;

// How long a window must stay mapped to count, and how long a start may take at most.
constexpr auto kLasting = std::chrono::milliseconds(1000);
constexpr auto kGiveUp = std::chrono::seconds(30);

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// Ends the process group of pid: politely first, then for good.
void EndGroup(pid_t pid) {
  kill(-pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) break;
    usleep(10000);
    if (i == 199) {
      kill(-pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  kill(-pid, SIGKILL);  // whatever it left running
}

// A session bus of its own for one start: the daemon's process and its address.
struct SessionBus {
  pid_t pid = -1;
  std::string address;

  SessionBus() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      setpgid(0, 0);
      close(fds[0]);
      freopen("/dev/null", "w", stderr);  // it warns when it may not raise its file limit
      const std::string print = "--print-address=" + std::to_string(fds[1]);
      execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", print.c_str(),
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char buffer[512];
    const ssize_t n = pid > 0 ? read(fds[0], buffer, sizeof buffer - 1) : -1;
    close(fds[0]);
    if (n > 0) address.assign(buffer, static_cast<std::size_t>(n));
    while (!address.empty() && address.back() == '\n') address.pop_back();
  }
  ~SessionBus() {
    if (pid > 0) EndGroup(pid);
  }
};

// A fresh, empty HOME, removed with everything the program wrote into it.
struct FreshHome {
  std::string path;
  FreshHome() {
    char templ[] = "/tmp/kresbar-startup-home-XXXXXX";
    if (mkdtemp(templ)) path = templ;
  }
  ~FreshHome() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

pid_t Launch(const char* program, const FreshHome& home, const SessionBus& bus) {
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    freopen("/dev/null", "r", stdin);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    setenv("HOME", home.path.c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) unsetenv(name);
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);  // the window on the X server, whatever the caller uses
    execlp(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// The next event before deadline, or nothing.
Event NextEvent(xcb_connection_t* x, Clock::time_point deadline) {
  for (;;) {
    if (xcb_generic_event_t* e = xcb_poll_for_event(x)) return Event(e, &std::free);
    // Rounded up: a wait cut short by the rounding would end before the deadline, and a window
    // that lasted would count as one that went away.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || xcb_connection_has_error(x)) return Event(nullptr, &std::free);
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
}

// Drops the events of earlier starts (their windows going away), after a round trip that
// brings every one of them in.
void DropPendingEvents(xcb_connection_t* x) {
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
  while (xcb_generic_event_t* e = xcb_poll_for_event(x)) std::free(e);
}

}  // namespace

std::optional<Start> TimeStart(xcb_connection_t* x, const char* program) {
  DropPendingEvents(x);
  const FreshHome home;
  const SessionBus bus;
  if (home.path.empty() || bus.address.empty()) return std::nullopt;
  const auto begin = Clock::now();
  const pid_t pid = Launch(program, home, bus);
  const auto giveUp = begin + kGiveUp;
  std::optional<Start> mapped;
  xcb_window_t window = XCB_NONE;
  Clock::time_point lastsAt = giveUp;
  for (;;) {
    if (mapped && Clock::now() >= lastsAt) break;
    const Event event = NextEvent(x, mapped ? lastsAt : giveUp);
    if (!event) {
      if (!mapped || Clock::now() < lastsAt) mapped.reset();  // gave up
      break;
    }
    const auto type = event->response_type & 0x7F;
    if (type == XCB_MAP_NOTIFY && !mapped) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      if (map->override_redirect) continue;  // menus, tooltips, splash screens
      const auto now = Clock::now();
      mapped = Start{std::chrono::duration<double, std::milli>(now - begin).count(), ResidentKiB(pid)};
      window = map->window;
      lastsAt = now + kLasting;
    } else if (mapped && ((type == XCB_UNMAP_NOTIFY &&
                           reinterpret_cast<const xcb_unmap_notify_event_t*>(event.get())->window == window) ||
                          (type == XCB_DESTROY_NOTIFY &&
                           reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == window))) {
      mapped.reset();  // a short-lived window: wait for the next one
      lastsAt = giveUp;
    }
  }
  EndGroup(pid);
  return mapped;
}

}  // namespace startup
