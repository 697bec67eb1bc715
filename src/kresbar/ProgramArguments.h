#pragma once
// The platform's side of the command line: the arguments as UTF-8 text and the options its
// toolkit reads itself.
#include <span>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace kresbar {

// The arguments after the program's name. On Windows they are read again from the wide
// command line, so that a file name in any language arrives whole.
std::vector<std::string> ProgramArguments(int argc, char** argv);

std::span<const ToolkitOption> ToolkitOptions();

}  // namespace kresbar
