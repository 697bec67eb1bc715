#pragma once
// Loads on another thread, while the caller builds the application object, what the toolkit
// would otherwise load on the main thread on the way to the window being shown:
// - on X11, the libraries of Qt's X11 platform (the platform's own and the twenty-odd X
//   libraries it needs, each mapped and bound), which the application object loads with its
//   platform plugin and then finds in place;
// - then the machine's font configuration (a parse of every configuration file, several
//   milliseconds), which the toolkit reads at the first text it measures.
// On a core other than the caller's, this costs the main thread nothing.
#include <thread>

namespace ui::qt {

class ToolkitPreload {
 public:
  // x11: whether the application object will open an X display.
  explicit ToolkitPreload(bool x11);
  ~ToolkitPreload();  // waits for the thread: the toolkit is not to read the fonts at the same time

  ToolkitPreload(const ToolkitPreload&) = delete;
  ToolkitPreload& operator=(const ToolkitPreload&) = delete;

 private:
  void* x11Libraries_ = nullptr;  // our reference to them, given back once the toolkit holds its own
  std::thread loader_;
};

}  // namespace ui::qt
