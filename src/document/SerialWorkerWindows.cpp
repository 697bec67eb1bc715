// The worker on Windows, with the system's threads and locks (this compiler's C++ library has
// no std::thread).
#include <windows.h>

#include "document/SerialWorker.h"

namespace document {

struct SerialWorker::Thread {
  explicit Thread(Lookout lookout) : lookout(lookout) {}
  const Lookout lookout;
  SRWLOCK lock = SRWLOCK_INIT;
  CONDITION_VARIABLE wake = CONDITION_VARIABLE_INIT;
  CONDITION_VARIABLE idle = CONDITION_VARIABLE_INIT;
  std::function<void()> waiting;
  bool running = false;
  bool asleep = false;  // until woken: a job handed over must wake it
  bool stopping = false;
  HANDLE handle = nullptr;

  static DWORD WINAPI Start(void* self) {
    static_cast<Thread*>(self)->Loop();
    return 0;
  }

  // Looks for a job every lookout.everyMs until the lookout is over, then sleeps.
  void AwaitJob(ULONGLONG lookUntil) {
    while (!waiting && !stopping) {
      if (GetTickCount64() < lookUntil) {
        SleepConditionVariableSRW(&wake, &lock, static_cast<DWORD>(lookout.everyMs), 0);
      } else {
        asleep = true;
        SleepConditionVariableSRW(&wake, &lock, INFINITE, 0);
        asleep = false;
      }
    }
  }

  void Loop() {
    AcquireSRWLockExclusive(&lock);
    ULONGLONG lookUntil = GetTickCount64();
    for (;;) {
      AwaitJob(lookUntil);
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
      lookUntil = GetTickCount64() + static_cast<ULONGLONG>(lookout.forMs);
    }
    ReleaseSRWLockExclusive(&lock);
  }
};

SerialWorker::SerialWorker(Lookout lookout) : lookout_(lookout) {}

SerialWorker::~SerialWorker() {
  if (!thread_) return;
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
  if (!thread_) {
    thread_ = std::make_unique<Thread>(lookout_);
    thread_->handle = CreateThread(nullptr, 0, Thread::Start, thread_.get(), 0, nullptr);
  }
  if (!thread_->handle) {  // no thread could be made: the job runs here
    job();
    return;
  }
  AcquireSRWLockExclusive(&thread_->lock);
  thread_->waiting = std::move(job);
  const bool asleep = thread_->asleep;
  ReleaseSRWLockExclusive(&thread_->lock);
  if (asleep) WakeAllConditionVariable(&thread_->wake);
}

void SerialWorker::RunLocked(const std::function<void()>& f) {
  if (!thread_) return f();  // no job has run, nor runs beside the caller
  AcquireSRWLockExclusive(&thread_->lock);
  f();
  ReleaseSRWLockExclusive(&thread_->lock);
}

void SerialWorker::Wait() {
  if (!thread_) return;
  AcquireSRWLockExclusive(&thread_->lock);
  if (thread_->waiting) WakeAllConditionVariable(&thread_->wake);
  while (thread_->waiting || thread_->running) SleepConditionVariableSRW(&thread_->idle, &thread_->lock, INFINITE, 0);
  ReleaseSRWLockExclusive(&thread_->lock);
}

}  // namespace document
