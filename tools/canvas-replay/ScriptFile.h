#pragma once
// Reading a script file whole, for the replay tools.
#include <optional>
#include <string>

namespace canvas_script {

// The file's bytes, or nothing when it cannot be opened or read to its end (a folder, a
// read error).
std::optional<std::string> ReadScriptFile(const std::string& path);

}  // namespace canvas_script
