#pragma once
// A lock held through a file, which the system releases when the process ends, however it
// ends: it tells whether the program that made a recovery copy still runs.
#include <cstdint>
#include <string>

namespace document {

class ProcessLock {
 public:
  ProcessLock() = default;
  ~ProcessLock();  // releases the lock and removes its file
  ProcessLock(const ProcessLock&) = delete;
  ProcessLock& operator=(const ProcessLock&) = delete;

  // Makes the file and holds it; the reason when it cannot.
  std::string Take(const std::string& path);
  // Whether a running process holds the lock of that file.
  static bool Held(const std::string& path);

 private:
  std::string path_;
  std::intptr_t handle_ = -1;
};

}  // namespace document
