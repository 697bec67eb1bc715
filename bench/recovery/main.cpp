// What the recovery copy costs the window's thread. One finished step is a drag of a
// rectangle in the real window model, headless, and the hand-over of the picture to the
// recovery writer that follows it (the delay that spaces the hand-overs is left out: here every
// step is followed by one, the worst case). With recovery on against off, side by side; the
// writer's own work runs on its thread and is waited for outside the timing, as a user's next
// drag comes long after it. First, the time from the hand-over to the copy on the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include <thread>

#include "HeadlessWindow.h"
#include "Player.h"
#include "RatioTable.h"
#include "document/WindowDocument.h"
#include "platno/DrawingState.h"
#include "platno/TPelunkaKresli.h"

namespace {

namespace fs = std::filesystem;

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

void FinishedSteps(benchmark::State& state, bool recovery) {
  fs::remove_all(StateFolder());
  Window window(recovery ? StateFolder().string() : std::string());
  int i = 0;
  for (auto _ : state) {
    window.player->Play(Drag(i++));
    window.platform.RunDue();
    state.PauseTiming();
    window.document->Recovery().WaitForWriter();
    // A user's next drag comes after a pause: both sides pause alike, so that neither finds
    // the caches warmer than the other.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    state.ResumeTiming();
  }
  fs::remove_all(StateFolder());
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

const bench::Comparison kRows[] = {
    {"finished step, recovery on vs off", "FinishedSteps/recovery_on", "FinishedSteps/recovery_off", "recovery off",
     "<= 1.05"},
};

}  // namespace

int main(int argc, char** argv) {
  PrintDelayToDisk();
  bench::MeasureSideBySide(benchmark::RegisterBenchmark("FinishedSteps/recovery_on", FinishedSteps, true))->Iterations(100);
  bench::MeasureSideBySide(benchmark::RegisterBenchmark("FinishedSteps/recovery_off", FinishedSteps, false))->Iterations(100);
  return bench::RunAndPrintRatios(argc, argv, kRows);
}
