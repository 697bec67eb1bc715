// The recovery writer's thread: a job handed over runs soon without anyone waiting for it,
// whether the worker is asleep, looking out for the next job or just past its lookout; and
// a wait makes a job that is only looked for start at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "document/SerialWorker.h"

namespace documenttest {
namespace {

using namespace std::chrono_literals;
using document::Lookout;
using document::SerialWorker;

// Nobody waits for the worker here: the job must start by itself.
bool RunsUnwaited(SerialWorker& worker) {
  std::atomic<bool> ran{false};
  worker.Submit([&ran] { ran = true; });
  for (int wait = 0; wait < 500 && !ran; ++wait) std::this_thread::sleep_for(10ms);
  const bool result = ran;
  worker.Wait();  // the job refers to ran
  return result;
}

struct Handover {
  const char* name;
  Lookout lookout;
  std::chrono::milliseconds gap;  // between the first job's end and the second hand-over
  friend void PrintTo(const Handover& handover, std::ostream* out) { *out << handover.name; }
};

class SerialWorkerHandover : public ::testing::TestWithParam<Handover> {};

TEST_P(SerialWorkerHandover, BothJobsRunWithoutAWait) {
  SerialWorker worker(GetParam().lookout);
  EXPECT_TRUE(RunsUnwaited(worker)) << "the first job, to a worker asleep since its start";
  std::this_thread::sleep_for(GetParam().gap);
  EXPECT_TRUE(RunsUnwaited(worker)) << "the second job";
}

INSTANTIATE_TEST_SUITE_P(
    Lookouts, SerialWorkerHandover,
    ::testing::Values(Handover{"NoLookout", {}, 0ms}, Handover{"NoLookoutLater", {}, 100ms},
                      Handover{"WithinTheLookout", {.everyMs = 5, .forMs = 60000}, 30ms},
                      Handover{"RightAfterTheJob", {.everyMs = 5, .forMs = 60000}, 0ms},
                      Handover{"PastTheLookout", {.everyMs = 5, .forMs = 20}, 200ms}),
    [](const ::testing::TestParamInfo<Handover>& info) { return info.param.name; });

TEST(SerialWorker, AWaitStartsAJobThatIsOnlyLookedFor) {
  SerialWorker worker({.everyMs = 60000, .forMs = 600000});
  ASSERT_TRUE(RunsUnwaited(worker));
  std::atomic<int> runs{0};
  worker.Submit([&runs] { ++runs; });  // the next look is a minute away
  auto waited = std::async(std::launch::async, [&worker] { worker.Wait(); });
  EXPECT_EQ(waited.wait_for(5s), std::future_status::ready) << "the wait did not wake the worker";
  waited.wait();
  EXPECT_EQ(runs, 1);
}

TEST(SerialWorker, OnlyTheNewestWaitingJobRunsAndTheEndRunsIt) {
  std::atomic<int> last{0};
  {
    SerialWorker worker({.everyMs = 60000, .forMs = 600000});
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    worker.Submit([&started, released] {  // holds the worker while the next ones wait
      started.set_value();
      released.wait();
    });
    started.get_future().wait();
    for (int job = 1; job <= 3; ++job) worker.Submit([&last, job] { last = last * 10 + job; });
    release.set_value();
  }  // the end finishes the waiting job, though the next look is a minute away
  EXPECT_EQ(last, 3);
}

}  // namespace
}  // namespace documenttest
