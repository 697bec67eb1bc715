// The recovery copy: written about a second after a change, removed when the picture is
// unchanged again or the program ends normally, offered back after a program that left one,
// never taken from a program that still runs, and set aside when it cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "ScriptedPlatform.h"
#include "WindowHistory.h"
#include "document/FileAccess.h"
#include "document/WindowDocument.h"

namespace documenttest {
namespace {

namespace fs = std::filesystem;
using document::Command;

constexpr const char* kDrag = "slide TrackBar1 4\nclick obdlznik\ndown left 30 40\nmove 200 150\nup left 200 150";

std::vector<fs::path> CopiesIn(const fs::path& folder, const char* extension = ".bmp") {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == extension) copies.push_back(entry.path());
  return copies;
}

graphics::TBitmap ReadCopy(const fs::path& path) {
  const auto decoded = document::DecodeBmp(document::ReadWholeFile(path.string()).bytes, 608, 496);
  if (!decoded || !decoded->problem.empty()) return {};
  return document::AsBitmap(decoded->image);
}

// One program's window, drawing area and recovery, over a state folder that outlives it.
struct Program {
  explicit Program(const fs::path& state) : document(*h.window->Image1, *h.window->zmaz, platform, state.string()) {
    platform.closeAnswer = document::CloseAnswer::Discard;
  }
  WindowHistory h;
  ScriptedPlatform platform;
  document::WindowDocument document;
};

// The writer works on a thread of its own: its copy shows up soon, not at once.
::testing::AssertionResult CopyShowsUp(const fs::path& folder, const graphics::TBitmap& expected) {
  for (int wait = 0; wait < 500; ++wait) {
    const auto copies = CopiesIn(folder);
    if (copies.size() == 1 && SamePixels(ReadCopy(copies.front()), expected)) return ::testing::AssertionSuccess();
    usleep(10000);
  }
  return ::testing::AssertionFailure() << CopiesIn(folder).size() << " copies, none with the picture, after 5 s";
}

class Recovery : public ::testing::Test {
 protected:
  void SetUp() override {
    state = fs::temp_directory_path() /
            ("kresbar-recovery-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(state);
  }
  void TearDown() override { fs::remove_all(state); }
  fs::path state;
};

TEST_F(Recovery, TheCopyFollowsTheChangedPictureUntilANormalEnd) {
  Program program(state);
  program.h.Play(kDrag);
  EXPECT_TRUE(CopiesIn(state).empty()) << "nothing is written before the delay";
  ASSERT_EQ(program.platform.timers.size(), 1u);
  program.h.Play("click zmaz");
  EXPECT_EQ(program.platform.timers.size(), 1u) << "steps within the delay wait for the same write";
  program.platform.RunTimers();
  EXPECT_TRUE(CopyShowsUp(state, program.h.Picture()));
  EXPECT_TRUE(program.document.MayClose());
  EXPECT_TRUE(CopiesIn(state).empty()) << "a normal end removes the copy";
}

// The writer reads only what changed since its last copy: after changes of every kind, each
// copy still holds the whole picture, also when a hand-over replaces one still waiting.
TEST_F(Recovery, EachCopyHoldsThePictureWhateverChangedIt) {
  Program program(state);
  auto play = [&program](const char* script) { return [&program, script] { program.h.Play(script); }; };
  auto run = [&program](Command command) { return [&program, command] { program.document.Commands().Run(command); }; };
  const struct {
    const char* what;
    std::vector<std::function<void()>> changes;  // a hand-over after each
  } steps[] = {
      {"a rectangle", {play(kDrag), run(Command::Copy)}},
      {"a pen stroke", {play("click pero\ndown left 300 300\nmove 350 320\nmove 400 200\nup left 400 200")}},
      {"a line and an ellipse handed over at once",
       {play("click Ciara\ndown left 10 400\nmove 500 20\nup left 500 20"),
        play("click elipsa\ndown left 100 100\nmove 250 300\nup left 250 300")}},
      {"an undo", {run(Command::Undo)}},
      {"a redo", {run(Command::Redo)}},
      {"clearing", {play("click zmaz")}},
      {"a paste of the rectangle", {run(Command::Paste)}},
  };
  for (const auto& step : steps) {
    for (const auto& change : step.changes) {
      change();
      program.platform.RunTimers();
    }
    EXPECT_TRUE(CopyShowsUp(state, program.h.Picture())) << "after " << step.what;
  }
}

TEST_F(Recovery, ALeftCopyIsOfferedBackAsAChangedPictureWithoutAName) {
  graphics::TBitmap drawn;
  {
    Program crashing(state);
    crashing.h.Play(kDrag);
    crashing.platform.RunTimers();
    drawn.Assign(crashing.h.Picture());
    ASSERT_TRUE(CopyShowsUp(state, drawn));
    Program beside(state);
    beside.document.Started();
    EXPECT_TRUE(beside.platform.questions.empty()) << "a running program's copy is never offered";
    // What a crash leaves: the copy, under the name of a program whose lock nobody holds.
    fs::rename(CopiesIn(state).front(), state / "recovery-1-1.bmp");
  }
  Program next(state);
  EXPECT_TRUE(next.platform.questions.empty()) << "not asked before the window shows";
  // A file opened before the question (one named on the command line) lends the copy no name.
  const fs::path opened = state.string() + "-opened.bmp";
  next.platform.saveAnswer = document::SaveChoice{opened.string(), document::FileFormat::Bmp};
  next.document.Commands().Run(Command::Save);
  fs::remove(opened);
  next.document.Started();
  ASSERT_EQ(next.platform.questions.size(), 1u);
  EXPECT_EQ(next.platform.questions[0].rfind("Obnoviť neuložený obrázok z ", 0), 0u) << next.platform.questions[0];
  EXPECT_TRUE(SamePixels(next.h.Picture(), drawn));
  EXPECT_TRUE(next.document.Commands().Changed());
  EXPECT_EQ(next.document.Commands().Title(), "*PelunkaKresli") << "a recovered picture inherits no file name";
  EXPECT_FALSE(next.document.Commands().CurrentFile());
  EXPECT_FALSE(fs::exists(state / "recovery-1-1.bmp")) << "the copy became this program's own";
  next.document.Commands().Run(Command::Undo);
  EXPECT_TRUE(SamePixels(next.h.Picture(), graphics::TBitmap(608, 496))) << "the recovery is one step";
}

TEST_F(Recovery, NoDeletesTheLeftCopyAndAnUnreadableOneIsSetAside) {
  fs::create_directories(state);
  std::ofstream(state / "recovery-1-1.bmp") << "not a picture";
  {
    Program asked(state);
    asked.platform.yesAnswer = false;
    asked.document.Started();
    EXPECT_EQ(asked.platform.questions.size(), 1u);
  }
  EXPECT_TRUE(CopiesIn(state).empty());

  std::ofstream(state / "recovery-2-2.bmp") << "not a picture";
  Program program(state);
  program.document.Started();
  ASSERT_EQ(program.platform.errors.size(), 1u);
  EXPECT_EQ(program.platform.errors[0].rfind(document::kRecoveryUnreadable, 0), 0u) << program.platform.errors[0];
  EXPECT_EQ(CopiesIn(state, ".unreadable").size(), 1u);
  EXPECT_TRUE(SamePixels(program.h.Picture(), graphics::TBitmap(608, 496)));
}

TEST_F(Recovery, UndoBackToTheUnchangedPictureRemovesTheCopy) {
  Program program(state);
  program.h.Play(kDrag);
  program.platform.RunTimers();
  ASSERT_TRUE(CopyShowsUp(state, program.h.Picture()));
  program.document.Commands().Run(Command::Undo);
  program.platform.RunTimers();
  for (int wait = 0; wait < 500 && !CopiesIn(state).empty(); ++wait) usleep(10000);
  EXPECT_TRUE(CopiesIn(state).empty());
}

// The writer looks for a hand-over every few milliseconds, and one still waiting is replaced
// by the next: a copy's removal that replaces a waiting copy keeps what that one changed for
// the copy after it.
TEST_F(Recovery, ACopyReplacedByARemovalLeavesNothingBehindInTheNextCopy) {
  Program program(state);
  // Each change is handed over at once, as the end of the delay would.
  auto draw = [&program](const char* script) {
    program.h.Play(script);
    program.platform.RunTimers();
  };
  auto undo = [&program] {
    program.document.Commands().Run(Command::Undo);
    program.platform.RunTimers();
  };
  draw(kDrag);
  ASSERT_TRUE(CopyShowsUp(state, program.h.Picture()));  // the writer's picture holds the rectangle
  undo();
  for (int wait = 0; wait < 500 && !CopiesIn(state).empty(); ++wait) usleep(10000);
  // Each of these hands over while the one before still waits for the writer to look.
  draw("click elipsa\ndown left 400 300\nmove 500 400\nup left 500 400");
  undo();
  draw("click Ciara\ndown left 20 450\nmove 580 470\nup left 580 470");
  EXPECT_TRUE(CopyShowsUp(state, program.h.Picture())) << "the undone rectangle is gone from the copy too";
}

TEST_F(Recovery, AFolderThatCannotHoldCopiesTurnsRecoveryOffSayingSoOnce) {
  fs::create_directories(state);
  std::ofstream(state / "file") << "x";
  Program program(state / "file" / "kresbar");
  EXPECT_TRUE(program.platform.errors.empty()) << "nothing is said before there is something to keep";
  program.h.Play(kDrag);
  program.h.Play(kDrag);
  ASSERT_EQ(program.platform.errors.size(), 1u);
  EXPECT_EQ(program.platform.errors[0].rfind(document::kRecoveryOff, 0), 0u) << program.platform.errors[0];
  EXPECT_TRUE(program.platform.timers.empty());
}

}  // namespace
}  // namespace documenttest
