#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "document/SerialWorker.h"

namespace document {

struct SerialWorker::Thread {
  explicit Thread(Lookout lookout) : lookout(lookout) {}
  const Lookout lookout;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::function<void()> waiting;
  bool running = false;
  bool asleep = false;  // until woken: a job handed over must wake it
  bool stopping = false;
  std::thread thread{[this] { Loop(); }};

  // Looks for a job every lookout.everyMs until the lookout is over, then sleeps.
  void AwaitJob(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point lookUntil) {
    while (!waiting && !stopping) {
      if (std::chrono::steady_clock::now() < lookUntil) {
        wake.wait_for(lock, std::chrono::milliseconds(lookout.everyMs));
      } else {
        asleep = true;
        wake.wait(lock);
        asleep = false;
      }
    }
  }

  void Loop() {
    std::unique_lock lock(mutex);
    auto lookUntil = std::chrono::steady_clock::now();
    for (;;) {
      AwaitJob(lock, lookUntil);
      if (!waiting) return;
      std::function<void()> job = std::move(waiting);
      waiting = nullptr;
      running = true;
      lock.unlock();
      job();
      job = nullptr;  // what the job holds goes before anyone hears it is done
      lock.lock();
      running = false;
      idle.notify_all();
      lookUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(lookout.forMs);
    }
  }
};

SerialWorker::SerialWorker(Lookout lookout) : lookout_(lookout) {}

SerialWorker::~SerialWorker() {
  if (!thread_) return;
  Wait();
  {
    std::lock_guard lock(thread_->mutex);
    thread_->stopping = true;
  }
  thread_->wake.notify_all();
  thread_->thread.join();
}

void SerialWorker::Submit(std::function<void()> job) {
  if (!thread_) thread_ = std::make_unique<Thread>(lookout_);
  bool asleep = false;
  {
    std::lock_guard lock(thread_->mutex);
    thread_->waiting = std::move(job);
    asleep = thread_->asleep;
  }
  if (asleep) thread_->wake.notify_all();
}

void SerialWorker::RunLocked(const std::function<void()>& f) {
  if (!thread_) return f();  // no job has run, nor runs beside the caller
  std::lock_guard lock(thread_->mutex);
  f();
}

void SerialWorker::Wait() {
  if (!thread_) return;
  std::unique_lock lock(thread_->mutex);
  if (thread_->waiting) thread_->wake.notify_all();
  thread_->idle.wait(lock, [this] { return !thread_->waiting && !thread_->running; });
}

}  // namespace document
