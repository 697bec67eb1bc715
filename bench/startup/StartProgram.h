#pragma once
// One timed start of a program with a window: exec to the first top-level window that lasts,
// and the process's resident memory when that window was mapped. Each start gets a fresh HOME
// and a session bus of its own, so no start finds what an earlier one left behind.
#include <xcb/xcb.h>

#include <optional>

namespace startup {

struct Start {
  double millis = 0;  // exec to the lasting window mapped
  long rssKiB = 0;    // resident memory when it was mapped
};

// Starts program (a path or a name looked up in PATH) and waits for it to map a top-level window
// that stays mapped for a while (some programs map a short-lived window first); ends it then.
// x must select substructure notifications on the root window. Nothing if no window lasted.
std::optional<Start> TimeStart(xcb_connection_t* x, const char* program);

}  // namespace startup
