// Saving over a file on Linux. The new bytes go to an unnamed file in the target's folder
// (O_TMPFILE), which gets a name only for the instant before it is renamed over the target:
// a save killed at any moment leaves neither a half-written target nor a stray file. Where the
// folder's file system has no unnamed files, a named one is used, and the next save of the
// same target removes it if its process is gone.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

#include "document/FileAccess.h"

namespace document {

namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit on a path's symbolic links
constexpr const char* kTemporaryMark = ".kresbar-";

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that a path names, its symbolic links followed (a dangling link: where it points).
std::string FinalTarget(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length <= 0) return path;
    link.resize(static_cast<std::size_t>(length));
    path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
  }
  return path;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

std::string TemporaryName(const std::string& target) {
  static unsigned counter = 0;
  return target + kTemporaryMark + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".tmp";
}

// "NAME.kresbar-PID-N.tmp" of this target whose process no longer runs.
bool IsLeftover(const std::string& entry, const std::string& prefix) {
  if (entry.compare(0, prefix.size(), prefix) != 0 || entry.size() < prefix.size() + 4 ||
      entry.compare(entry.size() - 4, 4, ".tmp") != 0)
    return false;
  char* end = nullptr;
  const long pid = std::strtol(entry.c_str() + prefix.size(), &end, 10);
  if (pid <= 0 || *end != '-') return false;
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void RemoveLeftovers(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = NameOf(target) + kTemporaryMark;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return;
  while (const dirent* entry = readdir(listing))
    if (IsLeftover(entry->d_name, prefix)) unlink((folder + "/" + entry->d_name).c_str());
  closedir(listing);
}

// A writable file in the folder: unnamed where the file system allows it, else named.
int CreateTemporary(const std::string& folder, const std::string& name, bool& unnamed) {
  const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  unnamed = fd >= 0;
  if (unnamed) return fd;
  return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

bool GiveName(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// The rename itself reaches the disk too.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string target = FinalTarget(path);
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && ((old.st_mode & 0222) == 0 || (access(target.c_str(), W_OK) != 0 && errno == EACCES)))
    return kReadOnlyFile;
  RemoveLeftovers(target);
  const std::string temporary = TemporaryName(target);
  bool unnamed = false;
  FileDescriptor file(CreateTemporary(FolderOf(target), temporary, unnamed));
  if (file.Get() < 0) return ReasonOfErrno(errno);
  bool named = !unnamed;
  auto fail = [&](int error) {
    if (named) unlink(temporary.c_str());
    return ReasonOfErrno(error);
  };
  if (!WriteAll(file.Get(), bytes)) return fail(errno);
  if (exists) {
    fchmod(file.Get(), old.st_mode & 07777);
    // Another owner is kept only where the process may give the file to it.
    [[maybe_unused]] const int owned = fchown(file.Get(), old.st_uid, old.st_gid);
  }
  if (fsync(file.Get()) != 0) return fail(errno);
  if (unnamed) {
    if (!GiveName(file.Get(), temporary)) return fail(errno);
    named = true;
  }
  if (close(file.Release()) != 0) return fail(errno);
  if (rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
  FlushFolder(FolderOf(target));
  return {};
}

}  // namespace document
