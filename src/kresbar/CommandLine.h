#pragma once
// What the program's command line asks for: `kresbar [OPTION]... [FILE]`. The toolkit's own
// options (on Linux `-platform NAME`, `-display NAME`, ...) are handed on to it untouched; the
// program's own are --help and --version. Knows no toolkit: the caller gives the toolkit's
// option names.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kresbar {

// An option the toolkit reads itself, named with one dash; its value, if it takes one, is the
// next argument.
struct ToolkitOption {
  std::string_view name;
  bool takesValue;
};

enum class StartAction { OpenWindow, ShowHelp, ShowVersion, Refuse };

struct CommandLine {
  StartAction action = StartAction::OpenWindow;
  std::optional<std::string> file;            // OpenWindow: the picture to open once it shows
  std::vector<std::string> toolkitArguments;  // in their order, values included
  std::string problem;                        // Refuse: one line, the hint included
};

// Exit status of a refused command line.
inline constexpr int kUsageExitStatus = 2;

// `arguments` without the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::span<const ToolkitOption> toolkitOptions);

// The texts --help and --version show; the help names the toolkit's options when it has any.
std::string HelpText(bool toolkitHasOptions);
std::string VersionText();

}  // namespace kresbar
