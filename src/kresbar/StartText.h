#pragma once
// Shows what the command line asked for instead of the window (--help, --version) or why it
// was refused: on standard output or standard error on Linux, in a message box on Windows,
// where the program has no console.
#include <string>

namespace kresbar {

enum class StartTextKind { Answer, Problem };

void ShowStartText(const std::string& text, StartTextKind kind);

}  // namespace kresbar
