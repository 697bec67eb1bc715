/*
 * Reads a file whole into memory, and replaces one by writing a temporary file and renaming it
 * over the target. Failures come back as the system's message text; from ReplaceFile an empty
 * string means success.
 */
#include "document/FileAccess.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace document {

namespace {

namespace fs = std::filesystem;

// The char8_t string makes the path decode as UTF-8 rather than in the system's narrow encoding.
fs::path PathOf(const std::string& utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string LastReason() { return std::generic_category().message(errno); }

// The x in the writing mode makes opening fail if the file exists, so a temporary file never
// overwrites another.
std::FILE* OpenFile(const fs::path& path, bool forWriting) {
#ifdef _WIN32
  return _wfopen(path.c_str(), forWriting ? L"wbx" : L"rb");
#else
  return std::fopen(path.c_str(), forWriting ? "wbx" : "rb");
#endif
}

// The file's data reaches the disk before it takes the target's name.
bool FlushToDisk(std::FILE* file) {
  // The stream's buffer must reach the system first, since the calls below flush only what the
  // system already holds.
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// A name beside the target that no other save uses now.
fs::path TemporaryBeside(const fs::path& target) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // Staying in the target's directory lets the rename replace it without copying across volumes.
  fs::path name = target;
  name += fs::path(".kresbar-" + std::to_string(stamp) + ".tmp");
  return name;
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path) {
  FileBytes result;
  std::FILE* file = OpenFile(PathOf(path), false);
  if (!file) return {{}, LastReason()};
  std::uint8_t chunk[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
    result.bytes.insert(result.bytes.end(), chunk, chunk + got);
    if (got < sizeof chunk) break;
  }
  // A short read means either the end or an error; on an error the bytes read so far are dropped.
  if (std::ferror(file)) result = {{}, LastReason()};
  std::fclose(file);
  return result;
}

std::string ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const fs::path target = PathOf(path);
  const fs::path temporary = TemporaryBeside(target);
  std::FILE* file = OpenFile(temporary, true);
  if (!file) return LastReason();
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && FlushToDisk(file);
  // The reason is taken before fclose can change errno.
  std::string reason = written ? std::string() : LastReason();
  if (std::fclose(file) != 0 && reason.empty()) reason = LastReason();
  std::error_code error;
  if (reason.empty()) {
    // Until this rename the target keeps its old content. The file is closed by now, as Windows
    // would not rename it while open.
    fs::rename(temporary, target, error);
    if (error) reason = error.message();
  }
  if (!reason.empty()) fs::remove(temporary, error);
  return reason;
}

}  // namespace document
