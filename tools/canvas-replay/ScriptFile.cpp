#include "ScriptFile.h"

#include <cstdio>

namespace canvas_script {

// C streams: a failed read shows in ferror, where a C++ stream would throw from its buffer
// or set the error on whichever stream the buffer was copied into.
std::optional<std::string> ReadScriptFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string text;
  char block[1 << 16];
  while (const std::size_t got = std::fread(block, 1, sizeof block, file)) text.append(block, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

}  // namespace canvas_script
