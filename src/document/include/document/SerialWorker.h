#pragma once
// One thread of its own that runs the jobs handed to it, one at a time and in order; a job
// handed over while another waits replaces the waiting one (only the newest state matters).
#include <functional>
#include <memory>

namespace document {

class SerialWorker {
 public:
  SerialWorker();
  ~SerialWorker();  // finishes the running and the waiting job first
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  void Submit(std::function<void()> job);
  // Returns once every job handed over so far has run.
  void Wait();

 private:
  struct Thread;
  std::unique_ptr<Thread> thread_;
};

}  // namespace document
