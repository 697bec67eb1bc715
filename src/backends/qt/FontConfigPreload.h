#pragma once
// Reads the machine's font configuration on another thread while the caller goes on. The
// toolkit reads it on the main thread at the first text it measures (a parse of every
// configuration file, several milliseconds), which lies on the way to the window being shown;
// read during the application object's connection to the display, on a core other than the
// caller's, it costs the main thread nothing. The toolkit's own read then finds it done.
#include <thread>

namespace ui::qt {

class FontConfigPreload {
 public:
  FontConfigPreload();
  ~FontConfigPreload();  // waits for the read: the toolkit is not to read it at the same time

  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

 private:
  std::thread reader_;
};

}  // namespace ui::qt
