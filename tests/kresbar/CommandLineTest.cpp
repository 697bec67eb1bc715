// The command line as a table: arguments -> what the program does, the file it opens, the
// options handed to the toolkit, and the line of a refusal.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace kresbar {
namespace {

// A few of Qt's options, as the Linux program lists them.
constexpr ToolkitOption kToolkit[] = {{"-platform", true}, {"-display", true}, {"-reverse", false}};

struct LineCase {
  const char* name;
  std::vector<std::string> arguments;
  bool toolkitHasOptions;  // false: the Windows program, whose toolkit reads no options
  StartAction action;
  std::optional<std::string> file;
  std::vector<std::string> toolkitArguments;
  const char* problem;  // a part of the refusal's line
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

const LineCase kCases[] = {
    {"NoArgument", {}, true, StartAction::OpenWindow, {}, {}, ""},
    {"OneFile", {"picture.png"}, true, StartAction::OpenWindow, "picture.png", {}, ""},
    {"NonAsciiName", {"obrázok čiary.png"}, true, StartAction::OpenWindow, "obrázok čiary.png", {}, ""},
    {"FileNamedDash", {"-"}, true, StartAction::OpenWindow, "-", {}, ""},
    {"FileAfterDoubleDash", {"--", "--help.png"}, true, StartAction::OpenWindow, "--help.png", {}, ""},
    {"Help", {"--help"}, true, StartAction::ShowHelp, {}, {}, ""},
    {"ShortHelp", {"-h"}, true, StartAction::ShowHelp, {}, {}, ""},
    {"HelpBeforeABadOption", {"a.png", "--help", "--bogus"}, true, StartAction::ShowHelp, {}, {}, ""},
    {"Version", {"--version"}, true, StartAction::ShowVersion, {}, {}, ""},
    {"UnknownLongOption", {"--bogus"}, true, StartAction::Refuse, {}, {}, "unknown option '--bogus'"},
    {"UnknownShortOption", {"a.png", "-x"}, true, StartAction::Refuse, {}, {}, "unknown option '-x'"},
    {"ToolkitOptionsPassedOn", {"-platform", "offscreen", "a.png", "-reverse"}, true, StartAction::OpenWindow,
     "a.png", {"-platform", "offscreen", "-reverse"}, ""},
    {"ToolkitOptionWithTwoDashes", {"--display", ":7"}, true, StartAction::OpenWindow, {}, {"--display", ":7"}, ""},
    {"ToolkitOptionsValueLooksLikeAFile", {"-display", "x.png"}, true, StartAction::OpenWindow, {},
     {"-display", "x.png"}, ""},
    {"ToolkitOptionWithoutItsValue", {"a.png", "-platform"}, true, StartAction::Refuse, {}, {},
     "option '-platform' needs a value"},
    {"NoToolkitOptionsOnWindows", {"-platform", "offscreen"}, false, StartAction::Refuse, {}, {},
     "unknown option '-platform'"},
    {"TwoFiles", {"a.png", "b.png"}, true, StartAction::Refuse, {}, {}, "one file at a time"},
    {"EmptyFileName", {""}, true, StartAction::Refuse, {}, {}, "an empty file name"},
};

class CommandLineTable : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTable, Parses) {
  const LineCase& c = GetParam();
  std::span<const ToolkitOption> toolkit;
  if (c.toolkitHasOptions) toolkit = kToolkit;
  const CommandLine line = ParseCommandLine(c.arguments, toolkit);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.file, c.file);
  if (c.action == StartAction::OpenWindow) {
    EXPECT_EQ(line.toolkitArguments, c.toolkitArguments);
  }
  if (c.action != StartAction::Refuse) {
    EXPECT_EQ(line.problem, "");
    return;
  }
  // One line, the program's name first, the problem, and the hint to --help.
  EXPECT_TRUE(line.problem.starts_with("kresbar: ")) << line.problem;
  EXPECT_NE(line.problem.find(c.problem), std::string::npos) << line.problem;
  EXPECT_NE(line.problem.find("kresbar --help"), std::string::npos) << line.problem;
  EXPECT_EQ(line.problem.find('\n'), std::string::npos) << line.problem;
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(CommandLineTexts, HelpNamesTheToolkitsOptionsOnlyWhereItHasThem) {
  EXPECT_NE(HelpText(true).find("-platform"), std::string::npos);
  EXPECT_EQ(HelpText(false).find("-platform"), std::string::npos);
  EXPECT_TRUE(HelpText(false).starts_with("Usage: kresbar [FILE]\n"));
  EXPECT_EQ(VersionText(), "kresbar " KRESBAR_VERSION "\n");
}

}  // namespace
}  // namespace kresbar
