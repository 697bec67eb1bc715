#include "FontConfigPreload.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace ui::qt {
namespace {

// Lets the thread run on any core this process may use but the caller's current one. A
// scheduler that packs a new thread onto its parent's core (as some virtual machines' do)
// would otherwise run the read only while the main thread waits for the display, and keep
// the core when the display's answer comes, delaying the main thread by the whole read.
void KeepOffCallersCore(std::thread& thread) {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return;
  const int here = sched_getcpu();
  if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &cores) || CPU_COUNT(&cores) < 2) return;
  CPU_CLR(here, &cores);
  pthread_setaffinity_np(thread.native_handle(), sizeof cores, &cores);
}

}  // namespace

FontConfigPreload::FontConfigPreload() : reader_([] { FcInit(); }) { KeepOffCallersCore(reader_); }

FontConfigPreload::~FontConfigPreload() { reader_.join(); }

}  // namespace ui::qt
