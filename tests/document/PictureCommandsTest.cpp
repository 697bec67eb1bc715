// The seven commands on the real window model, with a platform that records what it was
// asked and answers as a test tells it: dialogs, clipboard and message boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptedPlatform.h"
#include "WindowHistory.h"
#include "document/BmpFormat.h"
#include "document/FileAccess.h"
#include "document/PictureCommands.h"

namespace documenttest {
namespace {

namespace fs = std::filesystem;
using document::Command;

class PictureCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folders of different tests apart. The seed can repeat between
    // runs, so remains of an aborted run are removed before the folder is created.
    folder = fs::temp_directory_path() / ("kresbar-commands-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    // This rectangle is the one undo step each test starts with; the counts of 1 further down
    // refer to it.
    h.Play("slide TrackBar1 4\nclick obdlznik\ndown left 30 40\nmove 200 150\nup left 200 150");
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string PathIn(const char* name) const { return (folder / name).string(); }
  void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete when a
    // command reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  }
  graphics::TBitmap PictureNow() {
    graphics::TBitmap copy;
    copy.Assign(h.Picture());
    return copy;
  }

  WindowHistory h;
  ScriptedPlatform platform;
  // Built from the recorder and the platform, so it must be declared after both; it is then also
  // destroyed before them.
  document::PictureCommands commands{*h.recorder, platform};
  fs::path folder;
};

TEST_F(PictureCommandsTest, SaveThenOpenGivesTheSamePixelsAndOpenIsOneStep) {
  const graphics::TBitmap drawn = PictureNow();
  for (const auto format : {document::FileFormat::Bmp, document::FileFormat::Png}) {
    const std::string path = PathIn(format == document::FileFormat::Bmp ? "a.bmp" : "a.png");
    platform.saveAnswer = document::SaveChoice{path, format};
    ASSERT_TRUE(commands.Run(Command::SaveAs));
    h.Play("click zmaz");
    platform.openAnswer = path;
    commands.Run(Command::Open);
    EXPECT_TRUE(SamePixels(h.Picture(), drawn)) << path;
    commands.Run(Command::Undo);
    EXPECT_TRUE(SamePixels(h.Picture(), graphics::TBitmap(608, 496))) << "undo of the open shows the cleared picture";
    commands.Run(Command::Redo);
  }
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(platform.busyRuns, 2) << "each file is decoded while the window shows it is busy";
}

TEST_F(PictureCommandsTest, SaveAsksForANameOnlyTheFirstTime) {
  platform.saveAnswer = document::SaveChoice{PathIn("first.bmp"), document::FileFormat::Bmp};
  // No file is known yet, so Save asks as SaveAs does. The next Save reuses the name, while SaveAs
  // asks again even though a file is known.
  commands.Run(Command::Save);
  h.Play("click zmaz");
  commands.Run(Command::Save);
  EXPECT_EQ(platform.saveDialogs, 1);
  commands.Run(Command::SaveAs);
  EXPECT_EQ(platform.saveDialogs, 2);
  // The second save replaced the first file with the cleared picture.
  const auto decoded = document::DecodeBmp(document::ReadWholeFile(PathIn("first.bmp")).bytes, 608, 496);
  ASSERT_TRUE(decoded && decoded->problem.empty());
  EXPECT_TRUE(SamePixels(document::AsBitmap(decoded->image), graphics::TBitmap(608, 496)));
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(PictureCommandsTest, CancelledDialogsDoNothing) {
  const graphics::TBitmap drawn = PictureNow();
  // Neither openAnswer nor saveAnswer is set, so both dialogs report a cancel.
  commands.Run(Command::Open);
  commands.Run(Command::Save);
  EXPECT_TRUE(SamePixels(h.Picture(), drawn));
  EXPECT_FALSE(commands.CurrentFile());
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(h.History().UndoCount(), 1u);
}

TEST_F(PictureCommandsTest, BadFilesAreRefusedWithTheirNameAndReason) {
  const std::string text = PathIn("notes.png");
  WriteFile(text, {'h', 'e', 'l', 'l', 'o', '\n'});
  std::vector<std::uint8_t> truncatedBmp = document::EncodeBmp(graphics::TBitmap(50, 50));
  truncatedBmp.resize(truncatedBmp.size() / 2);
  const std::string truncated = PathIn("half.bmp");
  WriteFile(truncated, truncatedBmp);
  const std::string missing = PathIn("missing.bmp");
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {text, document::kNotAnImage},
      {truncated, document::kDamagedImage},
      {missing, document::kNotFound},
  };
  const graphics::TBitmap drawn = PictureNow();
  for (const auto& c : cases) {
    platform.errors.clear();
    platform.openAnswer = c.path;
    commands.Run(Command::Open);
    ASSERT_EQ(platform.errors.size(), 1u) << c.path;
    EXPECT_EQ(platform.errors[0], "Obrázok sa nepodarilo otvoriť: " + c.path + ": " + c.reason);
    EXPECT_TRUE(SamePixels(h.Picture(), drawn)) << c.path;
    EXPECT_EQ(h.History().UndoCount(), 1u) << c.path;
  }
  EXPECT_FALSE(commands.CurrentFile());
}

TEST_F(PictureCommandsTest, FailedSaveLeavesTheOldFileAndSaysWhy) {
  const std::string path = PathIn("kept.png");
  WriteFile(path, {1, 2, 3});
  platform.saveAnswer = document::SaveChoice{path, document::FileFormat::Png};
  platform.encodeProblem = "no encoder";
  commands.Run(Command::Save);
  const std::string noFolder = PathIn("no-such-folder/x.bmp");
  platform.saveAnswer = document::SaveChoice{noFolder, document::FileFormat::Bmp};
  commands.Run(Command::SaveAs);
  ASSERT_EQ(platform.errors.size(), 2u);
  EXPECT_EQ(platform.errors[0], "Obrázok sa nepodarilo uložiť: " + path + ": no encoder");
  EXPECT_EQ(platform.errors[1],
            "Obrázok sa nepodarilo uložiť: " + noFolder + ": " + document::kNotFound);
  EXPECT_EQ(document::ReadWholeFile(path).bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(commands.CurrentFile()) << "a failed save names no file for the next one";
  EXPECT_EQ(h.History().UndoCount(), 1u);
}

TEST_F(PictureCommandsTest, OpenPutsTheImageTopLeftOnBlackCutToThePicture) {
  // The order matters: the 700 x 600 image leaves the whole picture red, so the 20 x 10 one passes
  // only if opening blackens everything outside it.
  for (const auto& [width, height] : {std::pair{700, 600}, std::pair{20, 10}}) {
    graphics::TBitmap image(width, height);
    graphics::TCanvas paint(image);
    paint.Brush.SetColor(graphics::clRed);
    paint.FillRect(image.BoundsRect());
    const std::string path = PathIn("image.bmp");
    WriteFile(path, document::EncodeBmp(image));
    platform.openAnswer = path;
    commands.Run(Command::Open);
    graphics::TBitmap expected(608, 496);
    graphics::TCanvas reference(expected);
    reference.Brush.SetColor(graphics::clRed);
    // For the larger image this rectangle reaches past the 608 x 496 bitmap and relies on the
    // canvas to clip it, giving a fully red reference.
    reference.FillRect({0, 0, width, height});
    EXPECT_TRUE(SamePixels(h.Picture(), expected)) << width << "x" << height;
  }
}

TEST_F(PictureCommandsTest, CopyAndPaste) {
  const graphics::TBitmap drawn = PictureNow();
  commands.Run(Command::Paste);  // an empty clipboard does nothing
  EXPECT_EQ(h.History().UndoCount(), 1u);
  commands.Run(Command::Copy);
  h.Play("click zmaz");
  commands.Run(Command::Paste);
  EXPECT_TRUE(SamePixels(h.Picture(), drawn));
  // The rectangle, the clear and the paste make three steps; Copy adds none.
  EXPECT_EQ(h.History().UndoCount(), 3u);
  // A small image goes over the picture at its top-left corner.
  platform.clipboard = document::RasterImage{2, 1, {0x123456, 0xABCDEF}};
  commands.Run(Command::Paste);
  EXPECT_EQ(h.Picture().PixelAt(0, 0), 0x123456u);
  EXPECT_EQ(h.Picture().PixelAt(1, 0), 0xABCDEFu);
  // This point lies on the top edge of the rectangle drawn in SetUp, so it also shows that the
  // paste did not blacken the rest as opening a file does.
  EXPECT_EQ(h.Picture().PixelAt(100, 40), drawn.PixelAt(100, 40));
  commands.Run(Command::Undo);
  EXPECT_TRUE(SamePixels(h.Picture(), drawn));
}

TEST_F(PictureCommandsTest, IgnoredDuringADragUntilItsRelease) {
  // The missing release keeps the drag in progress through the commands below.
  h.Play("click Ciara\ndown left 10 10\nmove 300 300");
  const graphics::TBitmap dragging = PictureNow();
  platform.saveAnswer = document::SaveChoice{PathIn("x.bmp"), document::FileFormat::Bmp};
  // Run returns false for an ignored command. One command each for history, file and clipboard is
  // tried, and the checks below look for a trace of any of them.
  for (const Command command : {Command::Undo, Command::Save, Command::Copy}) EXPECT_FALSE(commands.Run(command));
  EXPECT_TRUE(SamePixels(h.Picture(), dragging));
  EXPECT_EQ(platform.saveDialogs, 0);
  EXPECT_FALSE(platform.clipboard);
  h.Play("up left 300 300");
  EXPECT_TRUE(commands.Run(Command::Undo));
  // The release made the line a second step, and the undo took back just that one, leaving the
  // rectangle.
  EXPECT_EQ(h.History().UndoCount(), 1u);
}

TEST(FileFormatNames, ExtensionDecides) {
  EXPECT_EQ(document::FormatOfName("a/b.PNG"), document::FileFormat::Png);
  EXPECT_EQ(document::FormatOfName("b.bmp"), document::FileFormat::Bmp);
  EXPECT_EQ(document::FormatOfName("photo.jpg"), std::nullopt);
  EXPECT_EQ(document::FormatOfName("dir.png/file"), std::nullopt);
  // A dialog's answer without a known extension takes the chosen filter's.
  EXPECT_EQ(document::ChoiceOfName("a/kresba", document::FileFormat::Bmp).path, "a/kresba.bmp");
  EXPECT_EQ(document::ChoiceOfName("a/kresba.PNG", document::FileFormat::Bmp).format, document::FileFormat::Png);
  EXPECT_EQ(document::ChoiceOfName("kresba.jpg", document::FileFormat::Png).path, "kresba.jpg.png");
}

}  // namespace
}  // namespace documenttest
