#pragma once
// Reading and writing whole files by their UTF-8 paths, with the reason on failure in the
// user's words (Slovak for the common system errors, the system's own text otherwise).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace document {

struct FileBytes {
  std::vector<std::uint8_t> bytes;
  std::string problem;  // empty when the file was read
};

FileBytes ReadWholeFile(const std::string& path);

// At most the first maxBytes of the file (fewer when it is shorter); empty when unreadable.
std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t maxBytes);

// Writes the bytes over the file at path without ever leaving it half-written: the bytes go
// to a new file in the target's folder, reach the disk and only then take the target's name.
// A target that exists keeps its permissions (and its owner where the process may set it); a
// symbolic link stays a link and its target is written; a file that is read-only for the user
// is refused. Another hard link of the target keeps the old bytes. Returns the reason on
// failure.
std::string WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Reasons that the program gives in its own words.
inline const char* const kReadOnlyFile = "súbor je len na čítanie";
inline const char* const kNoSpace = "na disku nie je dosť miesta";
inline const char* const kNoPermission = "na to nemáte oprávnenie";
inline const char* const kReadOnlyFileSystem = "systém súborov je len na čítanie";
inline const char* const kNotFound = "súbor alebo priečinok neexistuje";

// The reason for a C library error number.
std::string ReasonOfErrno(int error);

}  // namespace document
