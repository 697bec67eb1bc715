#include <condition_variable>
#include <mutex>
#include <thread>

#include "document/SerialWorker.h"

namespace document {

struct SerialWorker::Thread {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::function<void()> waiting;
  bool running = false;
  bool stopping = false;
  std::thread thread{[this] { Loop(); }};

  void Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return waiting || stopping; });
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
    }
  }
};

SerialWorker::SerialWorker() : thread_(std::make_unique<Thread>()) {}

SerialWorker::~SerialWorker() {
  Wait();
  {
    std::lock_guard lock(thread_->mutex);
    thread_->stopping = true;
  }
  thread_->wake.notify_all();
  thread_->thread.join();
}

void SerialWorker::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(thread_->mutex);
    thread_->waiting = std::move(job);
  }
  thread_->wake.notify_all();
}

void SerialWorker::Wait() {
  std::unique_lock lock(thread_->mutex);
  thread_->idle.wait(lock, [this] { return !thread_->waiting && !thread_->running; });
}

}  // namespace document
