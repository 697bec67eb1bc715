#include "CommandLine.h"

#include <algorithm>

namespace kresbar {
namespace {

const char* const kHint = " (kresbar --help lists what it takes)";

CommandLine Refused(const std::string& problem) {
  CommandLine refused;
  refused.action = StartAction::Refuse;
  refused.problem = "kresbar: " + problem + kHint;
  return refused;
}

// The toolkit's option that an argument names, with one dash or two ("--platform", as Qt
// also takes it).
const ToolkitOption* ToolkitOptionOf(std::string_view argument, std::span<const ToolkitOption> options) {
  if (argument.starts_with("--")) argument.remove_prefix(1);
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const ToolkitOption& option) { return option.name == argument; });
  return found == options.end() ? nullptr : &*found;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::span<const ToolkitOption> toolkitOptions) {
  CommandLine line;
  bool optionsEnded = false;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool looksLikeOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (!looksLikeOption) {
      files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      line.action = StartAction::ShowHelp;
      return line;
    } else if (argument == "--version") {
      line.action = StartAction::ShowVersion;
      return line;
    } else if (const ToolkitOption* option = ToolkitOptionOf(argument, toolkitOptions)) {
      line.toolkitArguments.push_back(argument);
      if (option->takesValue) {
        if (i + 1 == arguments.size()) return Refused("option '" + argument + "' needs a value");
        line.toolkitArguments.push_back(arguments[++i]);
      }
    } else {
      return Refused("unknown option '" + argument + "'");
    }
  }
  if (files.size() > 1) return Refused("one file at a time, not " + std::to_string(files.size()));
  if (files.size() == 1 && files[0].empty()) return Refused("an empty file name");
  if (!files.empty()) line.file = files[0];
  return line;
}

std::string HelpText(bool toolkitHasOptions) {
  std::string text =
      "Usage: kresbar [FILE]\n"
      "Opens the drawing window PelunkaKresli; with FILE, opens that picture (PNG, BMP, JPEG\n"
      "or GIF) in it as Ctrl+O does.\n"
      "\n"
      "  --help     show this help and end\n"
      "  --version  show the program's version and end\n";
  if (toolkitHasOptions) text += "\nQt's own options (-platform NAME, -display DISPLAY, ...) are passed on to Qt.\n";
  return text;
}

std::string VersionText() { return "kresbar " KRESBAR_VERSION "\n"; }

}  // namespace kresbar
