#pragma once
// Reading and writing whole files by their UTF-8 paths, with the system's reason on failure.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace document {

struct FileBytes {
  std::vector<std::uint8_t> bytes;
  std::string problem;  // the system's reason; empty when the file was read
};

FileBytes ReadWholeFile(const std::string& path);

// Writes the bytes to a new file in the target's folder and renames it over the target, so a
// save that fails half-way leaves the target as it was. Returns the system's reason on failure.
std::string ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace document
