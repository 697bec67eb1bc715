#include "document/FileAccess.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "FilePath.h"

namespace document {

namespace {

std::FILE* OpenForReading(const std::string& path) {
#ifdef _WIN32
  return _wfopen(PathOf(path).c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace

std::string ReasonOfErrno(int error) {
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return kNoSpace;
    case EACCES:
    case EPERM: return kNoPermission;
    case EROFS: return kReadOnlyFileSystem;
    case ENOENT:
    case ENOTDIR: return kNotFound;
    default: return std::generic_category().message(error);
  }
}

FileBytes ReadWholeFile(const std::string& path) {
  FileBytes result;
  std::FILE* file = OpenForReading(path);
  if (!file) return {{}, ReasonOfErrno(errno)};
  std::uint8_t chunk[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
    result.bytes.insert(result.bytes.end(), chunk, chunk + got);
    if (got < sizeof chunk) break;
  }
  if (std::ferror(file)) result = {{}, ReasonOfErrno(errno)};
  std::fclose(file);
  return result;
}

std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t maxBytes) {
  std::vector<std::uint8_t> head(maxBytes);
  std::FILE* file = OpenForReading(path);
  if (!file) return {};
  head.resize(std::fread(head.data(), 1, head.size(), file));
  std::fclose(file);
  return head;
}

}  // namespace document
