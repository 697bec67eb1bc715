#include "ToolkitPreload.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace ui::qt {
namespace {

// The library of Qt's X11 platform, by the name Qt 6 gives it; where it is missing, nothing
// is loaded ahead and Qt loads its platform as it would.
constexpr const char* kX11PlatformLibrary = "libQt6XcbQpa.so.6";

// Lets the thread run on any core this process may use but the caller's current one. A
// scheduler that packs a new thread onto its parent's core (as some virtual machines' do)
// would otherwise run the work only while the main thread waits for the display, and keep
// the core when the display's answer comes, delaying the main thread by all of it.
void KeepOffCallersCore(std::thread& thread) {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return;
  const int here = sched_getcpu();
  if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &cores) || CPU_COUNT(&cores) < 2) return;
  CPU_CLR(here, &cores);
  pthread_setaffinity_np(thread.native_handle(), sizeof cores, &cores);
}

}  // namespace

// The platform first: the application object needs it before any text is measured.
ToolkitPreload::ToolkitPreload(bool x11)
    : loader_([this, x11] {
        if (x11) x11Libraries_ = dlopen(kX11PlatformLibrary, RTLD_LAZY | RTLD_LOCAL);
        FcInit();
      }) {
  KeepOffCallersCore(loader_);
}

ToolkitPreload::~ToolkitPreload() {
  loader_.join();
  if (x11Libraries_) dlclose(x11Libraries_);
}

}  // namespace ui::qt
