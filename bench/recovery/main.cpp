// recovery-bench [ROUNDS]: what the recovery copy costs the window's thread. One finished step
// is a drag of a rectangle in the real window model, headless, and the hand-over of the picture
// to the recovery writer that follows it (the delay that spaces the hand-overs is left out:
// here every step is followed by one, the worst case). A window with recovery on and two with
// it off take turns, step by step; the writer's own work runs on its thread and is waited for
// outside the timing, as a user's next drag comes long after it. First, the time from the
// hand-over to the copy on the disk.
//
// Steps start a fixed period apart in every window. A core that idled longer before a step
// runs it slower, whatever kept it waiting: with a fixed pause after the wait for the writer,
// the window with recovery on idled longer by the writer's time, and a writer that only slept
// that long cost its steps as much as one that wrote.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "HeadlessWindow.h"
#include "Median.h"
#include "Player.h"
#include "document/WindowDocument.h"
#include "platno/DrawingState.h"
#include "platno/TPelunkaKresli.h"

namespace {

namespace fs = std::filesystem;
using bench::Median;

// A platform that answers nothing and runs the delayed jobs when told to.
struct QuietPlatform : document::PlatformServices {
  std::vector<std::function<void()>> due;
  std::optional<std::string> ChooseFileToOpen() override { return std::nullopt; }
  std::optional<document::SaveChoice> ChooseFileToSave(const std::string&) override { return std::nullopt; }
  document::EncodeResult EncodePng(const graphics::TBitmap&) override { return {}; }
  void PutOnClipboard(const graphics::TBitmap&) override {}
  std::optional<document::RasterImage> ClipboardImage(std::int32_t, std::int32_t) override { return std::nullopt; }
  bool ClipboardHasImage() override { return false; }
  void ShowError(const std::string&) override {}
  document::CloseAnswer AskToSaveChanges(const std::string&) override { return document::CloseAnswer::Discard; }
  bool AskYesNo(const std::string&) override { return false; }
  void CallLater(int, std::function<void()> job) override { due.push_back(std::move(job)); }
  void RunWhileBusy(const std::function<void()>& work) override { work(); }
  void RunDue() {
    std::vector<std::function<void()>> jobs;
    jobs.swap(due);
    for (auto& job : jobs) job();
  }
};

fs::path StateFolder() { return fs::temp_directory_path() / ("kresbar-recovery-bench-" + std::to_string(::getpid())); }

struct Window {
  explicit Window(const std::string& folder) {
    platno::drawing = false;
    platno::rezim = platno::reCiara;
    platno::bmp.reset();
    form = session.NewWindow<platno::TPelunkaKresli>();
    document = std::make_unique<document::WindowDocument>(*form->Image1, *form->zmaz, platform, folder);
    player = std::make_unique<formreplay::Player>(*form, *form->Image1);
    player->Play(formreplay::ParseScript("slide TrackBar1 4\nselect ColorListBox1 clRed\nclick obdlznik"));
  }
  formreplay::HeadlessSession session;
  platno::TPelunkaKresli* form = nullptr;
  QuietPlatform platform;
  std::unique_ptr<document::WindowDocument> document;
  std::unique_ptr<formreplay::Player> player;
};

// Drags of one size across the picture, each a step of its own.
const std::vector<formreplay::Action>& Drag(int i) {
  static const std::vector<std::vector<formreplay::Action>> drags = [] {
    std::vector<std::vector<formreplay::Action>> all;
    for (int k = 0; k < 16; ++k) {
      const int x = 20 + 30 * k, y = 20 + 20 * k;
      char text[160];
      std::snprintf(text, sizeof text, "down left %d %d\nmove %d %d\nmove %d %d\nup left %d %d", x, y, x + 40, y + 30,
                    x + 100, y + 80, x + 100, y + 80);
      all.push_back(formreplay::ParseScript(text));
    }
    return all;
  }();
  return drags[static_cast<std::size_t>(i % 16)];
}

// From the start of one step to the start of the next: several times the writer's longest
// run, so that its work is over well before the next step.
constexpr auto kStepPeriod = std::chrono::milliseconds(10);

struct StepTimes {
  std::vector<double> nanos;
  int pastPeriod = 0;  // steps whose writer took longer than the period: their pause was longer
};

// Step i in window, timed; then the wait for the writer, and for the period to end.
void TimeStep(Window& window, int i, StepTimes& times) {
  const auto start = std::chrono::steady_clock::now();
  window.player->Play(Drag(i));
  window.platform.RunDue();
  times.nanos.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  window.document->Recovery().WaitForWriter();
  if (std::chrono::steady_clock::now() > start + kStepPeriod) ++times.pastPeriod;
  std::this_thread::sleep_until(start + kStepPeriod);
}

// The windows take turns, the first of each round rotating, so that all see the same stretches
// of a machine whose speed drifts; the median step of each. A second window with recovery off
// shows how far apart two alike windows come out here: the bench's own spread. (The drawing
// state is the program's one set, as in the real program: each step is a whole drag, so the
// windows never share it within one.)
void PrintFinishedSteps(int rounds) {
  fs::remove_all(StateFolder());
  Window on(StateFolder().string());
  Window off{std::string()};
  Window alsoOff{std::string()};
  Window* windows[] = {&on, &off, &alsoOff};
  StepTimes times[3];
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < 3; ++k) {
      const int w = (round + k) % 3;
      TimeStep(*windows[w], round, times[w]);
    }
  }
  on.document->MayClose();
  fs::remove_all(StateFolder());
  const double offNanos = Median(times[1].nanos);
  const auto row = [offNanos](const char* label, const StepTimes& measured, const char* goal) {
    const double nanos = Median(measured.nanos);
    std::printf("%-34s %11.1f %11.1f %8.4f  %s\n", label, nanos, offNanos, nanos / offNanos, goal);
  };
  std::printf("Finished steps, median of %d each, one every %lld ms, taking turns:\n", rounds,
              static_cast<long long>(kStepPeriod.count()));
  std::printf("%-34s %11s %11s %8s  %s\n", "op", "ns", "off_ns", "ratio", "goal");
  row("finished step, recovery on vs off", times[0], "<= 1.05");
  row("the same, recovery off vs off", times[2], "the spread");
  if (times[0].pastPeriod > 0)
    std::printf("%d steps waited for the writer past the period: their pause was longer\n", times[0].pastPeriod);
}

// From the hand-over to the copy renamed into place: encoding, writing, flushing to the disk.
void PrintDelayToDisk() {
  fs::remove_all(StateFolder());
  Window window(StateFolder().string());
  std::vector<double> ms;
  for (int i = 0; i < 10; ++i) {
    window.player->Play(Drag(i));
    const auto start = std::chrono::steady_clock::now();
    window.platform.RunDue();
    window.document->Recovery().WaitForWriter();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  window.document->MayClose();
  std::sort(ms.begin(), ms.end());
  std::printf("Recovery copy on the disk after a step: the delay of %d ms, up to %d ms until the writer "
              "looks, then %.1f / %.1f / %.1f ms (min / median / max of 10: encode, write, flush, rename)\n\n",
              document::RecoveryKeeper::kWriteDelayMs, document::RecoveryKeeper::kWriterLookout.everyMs, ms.front(),
              ms[ms.size() / 2], ms.back());
  fs::remove_all(StateFolder());
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 600;
  if (rounds < 1) {
    std::fprintf(stderr, "usage: recovery-bench [ROUNDS]\n");
    return 2;
  }
  PrintDelayToDisk();
  PrintFinishedSteps(rounds);
  return 0;
}
