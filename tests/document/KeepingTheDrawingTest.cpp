// What keeps a drawing from being lost: the changed state and the title, the rule that says
// when Save may write back over an opened file, the question before the window closes, and
// saving over a file that must keep what it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "ScriptedPlatform.h"
#include "WindowHistory.h"
#include "document/FileAccess.h"
#include "document/WindowDocument.h"
#include "document/WindowBackground.h"
#include "document/WriteBack.h"

namespace documenttest {
namespace {

namespace fs = std::filesystem;
using document::Command;

constexpr const char* kDrag = "slide TrackBar1 4\nclick obdlznik\ndown left 30 40\nmove 200 150\nup left 200 150";

fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("kresbar-keeping-" + std::to_string(getpid()) + "-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class KeepingTheDrawing : public ::testing::Test {
 protected:
  void SetUp() override { folder = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
  void TearDown() override { fs::remove_all(folder); }
  std::string PathIn(const char* name) const { return (folder / name).string(); }
  document::PictureCommands& Commands() { return document.Commands(); }
  void Act(const std::string& action) {
    if (action == "undo") Commands().Run(Command::Undo);
    else if (action == "redo") Commands().Run(Command::Redo);
    else if (action == "save") Commands().Run(Command::Save);
    else if (action == "open") Commands().Run(Command::Open);
    else h.Play(action);
  }

  fs::path folder;
  WindowHistory h;
  ScriptedPlatform platform;
  document::WindowDocument document{*h.window->Image1, *h.window->zmaz, platform, (folder / "state").string()};
};

struct StateCase {
  const char* name;
  std::vector<std::string> actions;
  bool changed;
  const char* title;
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }

const StateCase kStateCases[] = {
    {"the start picture", {}, false, "PelunkaKresli"},
    {"a drag", {kDrag}, true, "*PelunkaKresli"},
    {"a drag taken back", {kDrag, "undo"}, false, "PelunkaKresli"},
    {"saved", {kDrag, "save"}, false, "a.bmp – PelunkaKresli"},
    {"drawn after the save", {kDrag, "save", "click zmaz"}, true, "*a.bmp – PelunkaKresli"},
    {"undone back to the save", {kDrag, "save", "click zmaz", "undo"}, false, "a.bmp – PelunkaKresli"},
    {"undone past the save", {kDrag, "save", "undo"}, true, "*a.bmp – PelunkaKresli"},
    {"redone to the save", {kDrag, "save", "undo", "redo"}, false, "a.bmp – PelunkaKresli"},
    {"the saved step dropped for a new one", {kDrag, "save", "undo", "click zmaz"}, true, "*a.bmp – PelunkaKresli"},
    {"a drag in progress", {"click Ciara\ndown left 10 10\nmove 300 300"}, true, "*PelunkaKresli"},
};

class ChangedState : public KeepingTheDrawing, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ChangedState, AfterTheActions) {
  platform.saveAnswer = document::SaveChoice{PathIn("a.bmp"), document::FileFormat::Bmp};
  for (const std::string& action : GetParam().actions) Act(action);
  EXPECT_EQ(Commands().Changed(), GetParam().changed);
  EXPECT_EQ(Commands().Title(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Steps, ChangedState, ::testing::ValuesIn(kStateCases));

// A PNG's first bytes: signature, IHDR, the chunks given, then IDAT.
std::vector<std::uint8_t> PngHead(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colourType,
                                  const std::vector<const char*>& chunks = {}) {
  std::vector<std::uint8_t> b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  auto put32 = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  auto chunk = [&](const char* type, std::vector<std::uint8_t> data) {
    put32(static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    put32(0);  // the checksum is not the rule's business
  };
  std::vector<std::uint8_t> ihdr;
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> shift));
  ihdr.insert(ihdr.end(), {depth, colourType, 0, 0, 0});
  chunk("IHDR", ihdr);
  for (const char* type : chunks) chunk(type, {0, 0, 0, 0, 0, 0});
  chunk("IDAT", {1, 2, 3});
  return b;
}

std::vector<std::uint8_t> BmpOf(std::int32_t width, std::int32_t height) {
  return document::EncodeBmp(graphics::TBitmap(width, height));
}

TEST(WriteBackRule, OnlyFilesThatLoseNothing) {
  std::vector<std::uint8_t> bmp32 = BmpOf(608, 496);
  bmp32[28] = 32;
  std::vector<std::uint8_t> cut = PngHead(608, 496, 8, 2);
  cut.resize(20);
  std::vector<std::uint8_t> topDown = BmpOf(608, 496);
  const std::int32_t minus = -496;
  std::memcpy(&topDown[22], &minus, 4);
  const struct {
    const char* name;
    std::vector<std::uint8_t> head;
    bool writesBack;
  } cases[] = {
      {"RGB PNG of the picture's size", PngHead(608, 496, 8, 2), true},
      {"RGB PNG with other chunks before its data", PngHead(608, 496, 8, 2, {"gAMA", "pHYs"}), true},
      {"larger PNG", PngHead(700, 560, 8, 2), false},
      {"PNG with an alpha channel", PngHead(608, 496, 8, 6), false},
      {"PNG with a transparent colour", PngHead(608, 496, 8, 2, {"tRNS"}), false},
      {"16-bit PNG", PngHead(608, 496, 16, 2), false},
      {"palette PNG", PngHead(608, 496, 8, 3, {"PLTE"}), false},
      {"24-bit bitmap of the picture's size", BmpOf(608, 496), true},
      {"top-down 24-bit bitmap", topDown, true},
      {"larger bitmap", BmpOf(700, 560), false},
      {"32-bit bitmap", bmp32, false},
      {"cut short", cut, false},
      {"not a picture", {'h', 'e', 'l', 'l', 'o'}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(document::CanWriteBack(c.head, 608, 496), c.writesBack) << c.name;
}

TEST_F(KeepingTheDrawing, SaveAfterOpenWritesBackOnlyWhatLosesNothing) {
  WriteBytes(folder / "exact.bmp", BmpOf(608, 496));
  WriteBytes(folder / "large.bmp", BmpOf(700, 560));
  platform.openAnswer = PathIn("exact.bmp");
  Act("open");
  EXPECT_EQ(Commands().Title(), "exact.bmp – PelunkaKresli");
  h.Play(kDrag);
  Act("save");
  EXPECT_EQ(platform.saveDialogs, 0) << "a file that loses nothing is written back";
  EXPECT_FALSE(Commands().Changed());

  platform.openAnswer = PathIn("large.bmp");
  Act("open");
  h.Play(kDrag);
  Act("save");
  ASSERT_EQ(platform.saveDialogs, 1) << "a larger file is asked about";
  EXPECT_EQ(platform.saveSuggestions.back(), folder.string() + "/") << "the dialog starts in the file's folder";
  EXPECT_EQ(fs::file_size(folder / "large.bmp"), BmpOf(700, 560).size()) << "the opened file stays as it was";
}

TEST_F(KeepingTheDrawing, SaveOfAnUnchangedPictureWritesNothing) {
  platform.saveAnswer = document::SaveChoice{PathIn("a.bmp"), document::FileFormat::Bmp};
  h.Play(kDrag);
  Act("save");
  fs::remove(folder / "a.bmp");
  Act("save");
  EXPECT_FALSE(fs::exists(folder / "a.bmp"));
  EXPECT_TRUE(platform.errors.empty());
}

struct CloseCase {
  const char* name;
  bool drawn;
  document::CloseAnswer answer;
  bool dialogAnswers;  // the save dialog names a file
  bool closes;
  bool fileWritten;
};

TEST_F(KeepingTheDrawing, CloseAsksOnlyAboutUnsavedChanges) {
  const CloseCase cases[] = {
      {"unchanged", false, document::CloseAnswer::Cancel, false, true, false},
      {"cancelled", true, document::CloseAnswer::Cancel, false, false, false},
      {"not saved", true, document::CloseAnswer::Discard, false, true, false},
      {"saved", true, document::CloseAnswer::Save, true, true, true},
      {"save dialog cancelled", true, document::CloseAnswer::Save, false, false, false},
  };
  for (const CloseCase& c : cases) {
    WindowHistory window;
    ScriptedPlatform answers;
    answers.closeAnswer = c.answer;
    if (c.dialogAnswers) answers.saveAnswer = document::SaveChoice{PathIn("closing.bmp"), document::FileFormat::Bmp};
    document::WindowDocument closing(*window.window->Image1, *window.window->zmaz, answers, PathIn(c.name));
    if (c.drawn) window.Play(kDrag);
    fs::remove(folder / "closing.bmp");
    EXPECT_EQ(closing.MayClose(), c.closes) << c.name;
    EXPECT_EQ(answers.questions, c.drawn ? std::vector<std::string>{"Uložiť zmeny v obrázku?"} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(fs::exists(folder / "closing.bmp"), c.fileWritten) << c.name;
  }
}

TEST_F(KeepingTheDrawing, TheQuestionNamesTheFile) {
  platform.saveAnswer = document::SaveChoice{PathIn("kvet.bmp"), document::FileFormat::Bmp};
  h.Play(kDrag);
  Act("save");
  Act("click zmaz");
  EXPECT_FALSE(document.MayClose());
  EXPECT_EQ(platform.questions.back(), "Uložiť zmeny v obrázku „kvet.bmp“?");
}

TEST_F(KeepingTheDrawing, SavingOverAFileKeepsWhatItIs) {
  const fs::path privateFile = folder / "private.bmp";
  WriteBytes(privateFile, {1});
  fs::permissions(privateFile, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(document::WriteWholeFile(privateFile.string(), std::vector<std::uint8_t>{7, 7}), "");
  EXPECT_EQ(fs::status(privateFile).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  const fs::path target = folder / "target.bmp";
  const fs::path link = folder / "link.bmp";
  WriteBytes(target, {1});
  fs::create_symlink("target.bmp", link);
  EXPECT_EQ(document::WriteWholeFile(link.string(), std::vector<std::uint8_t>{8, 8, 8}), "");
  EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(fs::file_size(target), 3u) << "and its target is written";

  const fs::path readOnly = folder / "read-only.bmp";
  WriteBytes(readOnly, {1});
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(document::WriteWholeFile(readOnly.string(), std::vector<std::uint8_t>{9, 9}), document::kReadOnlyFile);
  EXPECT_EQ(fs::file_size(readOnly), 1u);

  EXPECT_EQ(FilesIn(folder), (std::vector<fs::path>{"link.bmp", "private.bmp", "read-only.bmp", "target.bmp"}))
      << "no temporary file is left";
}

TEST_F(KeepingTheDrawing, ATemporaryFileOfAKilledSaveGoesAtTheNextSave) {
  const fs::path target = folder / "a.bmp";
  // A process number that no process has: above the kernel's largest.
  const fs::path left = folder / "a.bmp.kresbar-2147483647-1.tmp";
  const fs::path running = folder / ("a.bmp.kresbar-" + std::to_string(getpid()) + "-99.tmp");
  WriteBytes(left, {1});
  WriteBytes(running, {1});
  EXPECT_EQ(document::WriteWholeFile(target.string(), std::vector<std::uint8_t>{1, 2}), "");
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::exists(running)) << "a save still running keeps its file";
}

}  // namespace
}  // namespace documenttest

namespace documenttest {
namespace {

TEST(WindowBackground, TheMenuOpensWhereNoControlIs) {
  WindowHistory h;
  const struct {
    const char* where;
    int x, y;
    bool background;
  } cases[] = {
      {"the bare background left of the drawing area", 285, 300, true},
      {"the bottom-right corner of the client area", 923, 533, true},
      {"the drawing area", 400, 200, false},
      {"the clear button", h.window->zmaz->Left() + 2, h.window->zmaz->Top() + 2, false},
      {"a heading", h.window->Label1->Left() + 1, h.window->Label1->Top() + 1, false},
      {"outside the client area", 924, 10, false},
  };
  for (const auto& c : cases) EXPECT_EQ(document::IsOnBackground(*h.window, c.x, c.y), c.background) << c.where;
}

}  // namespace
}  // namespace documenttest
