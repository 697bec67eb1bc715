// The worker on Windows, with the system's threads and locks (this compiler's C++ library has
// no std::thread).
#include <windows.h>

#include "document/SerialWorker.h"

namespace document {

struct SerialWorker::Thread {
  SRWLOCK lock = SRWLOCK_INIT;
  CONDITION_VARIABLE wake = CONDITION_VARIABLE_INIT;
  CONDITION_VARIABLE idle = CONDITION_VARIABLE_INIT;
  std::function<void()> waiting;
  bool running = false;
  bool stopping = false;
  HANDLE handle = nullptr;

  static DWORD WINAPI Start(void* self) {
    static_cast<Thread*>(self)->Loop();
    return 0;
  }

  void Loop() {
    AcquireSRWLockExclusive(&lock);
    for (;;) {
      while (!waiting && !stopping) SleepConditionVariableSRW(&wake, &lock, INFINITE, 0);
      if (!waiting) break;
      std::function<void()> job = std::move(waiting);
      waiting = nullptr;
      running = true;
      ReleaseSRWLockExclusive(&lock);
      job();
      job = nullptr;  // what the job holds goes before anyone hears it is done
      AcquireSRWLockExclusive(&lock);
      running = false;
      WakeAllConditionVariable(&idle);
    }
    ReleaseSRWLockExclusive(&lock);
  }
};

SerialWorker::SerialWorker() : thread_(std::make_unique<Thread>()) {
  thread_->handle = CreateThread(nullptr, 0, Thread::Start, thread_.get(), 0, nullptr);
}

SerialWorker::~SerialWorker() {
  Wait();
  AcquireSRWLockExclusive(&thread_->lock);
  thread_->stopping = true;
  ReleaseSRWLockExclusive(&thread_->lock);
  WakeAllConditionVariable(&thread_->wake);
  if (thread_->handle) {
    WaitForSingleObject(thread_->handle, INFINITE);
    CloseHandle(thread_->handle);
  }
}

void SerialWorker::Submit(std::function<void()> job) {
  if (!thread_->handle) {  // no thread could be made: the job runs here
    job();
    return;
  }
  AcquireSRWLockExclusive(&thread_->lock);
  thread_->waiting = std::move(job);
  ReleaseSRWLockExclusive(&thread_->lock);
  WakeAllConditionVariable(&thread_->wake);
}

void SerialWorker::Wait() {
  AcquireSRWLockExclusive(&thread_->lock);
  while (thread_->waiting || thread_->running) SleepConditionVariableSRW(&thread_->idle, &thread_->lock, INFINITE, 0);
  ReleaseSRWLockExclusive(&thread_->lock);
}

}  // namespace document
