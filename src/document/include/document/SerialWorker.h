#pragma once
// One thread of its own that runs the jobs handed to it, one at a time and in order; a job
// handed over while another waits replaces the waiting one (only the newest state matters).
//
// Waking a sleeping thread is a system call that costs the caller several microseconds. A
// worker with a lookout keeps looking for the next job for a while after each one, every
// few milliseconds, so that a job handed over in that while costs no call and starts within
// one look; after it, the worker sleeps until it is handed a job (or waited for).
#include <functional>
#include <memory>

namespace document {

struct Lookout {
  int everyMs = 0;
  int forMs = 0;  // 0: the worker sleeps right after each job
};

class SerialWorker {
 public:
  // The thread starts with the first job: a worker that never gets one costs no thread.
  explicit SerialWorker(Lookout lookout = {});
  ~SerialWorker();  // finishes the running and the waiting job first
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  void Submit(std::function<void()> job);
  // Runs f under the worker's lock, never while another RunLocked runs: for the few
  // assignments by which the caller and its jobs share a state.
  void RunLocked(const std::function<void()>& f);
  // Returns once every job handed over so far has run; a waiting job starts at once.
  void Wait();

 private:
  struct Thread;
  Lookout lookout_;
  std::unique_ptr<Thread> thread_;  // from the first job on
};

}  // namespace document
