#include "document/RecoveryFolder.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "FilePath.h"
#include "ProcessLock.h"
#include "document/FileAccess.h"

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace document {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "recovery-";
constexpr const char* kCopyExtension = ".bmp";
constexpr const char* kLockExtension = ".lock";
constexpr const char* kSetAsideExtension = ".unreadable";

std::string ReasonOf(const std::error_code& error) {
  return error.category() == std::generic_category() ? ReasonOfErrno(error.value()) : error.message();
}

// recovery-<process>-<start in ms>: unique even when a process number is used again.
std::string OwnName() {
  const auto started = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return kPrefix + std::to_string(getpid()) + "-" + std::to_string(started.count());
}

std::string LockOf(const fs::path& copy) {
  fs::path lock = copy;
  lock.replace_extension(kLockExtension);
  return Utf8Of(lock);
}

std::int64_t WrittenAt(const fs::path& file) {
  std::error_code error;
  const auto written = fs::last_write_time(file, error);
  if (error) return 0;
  const auto system = std::chrono::file_clock::to_sys(written);
  return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

bool IsCopyName(const std::string& name) {
  const std::string extension = kCopyExtension;
  return name.rfind(kPrefix, 0) == 0 && name.size() > extension.size() &&
         name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

// A program that ended with nothing to keep leaves only its lock file.
bool IsLockOfEndedProgramWithoutCopy(const fs::path& path) {
  if (path.extension() != kLockExtension || Utf8Of(path.filename()).rfind(kPrefix, 0) != 0) return false;
  fs::path copy = path;
  copy.replace_extension(kCopyExtension);
  std::error_code error;
  return !fs::exists(copy, error) && !ProcessLock::Held(Utf8Of(path));
}

}  // namespace

std::string RecoveryFolder::DefaultLocation() {
#ifdef _WIN32
  if (const wchar_t* chosen = _wgetenv(L"KRESBAR_STATE_DIR"); chosen && *chosen) return Utf8Of(fs::path(chosen));
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (!local || !*local) return {};
  return Utf8Of(fs::path(local) / L"kresbar");
#else
  if (const char* chosen = std::getenv("KRESBAR_STATE_DIR"); chosen && *chosen) return chosen;
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/kresbar";
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  return std::string(home) + "/.local/state/kresbar";
#endif
}

RecoveryFolder::RecoveryFolder(std::string folder) : folder_(std::move(folder)) {}

RecoveryFolder::~RecoveryFolder() = default;

std::string RecoveryFolder::Open() {
  if (folder_.empty()) return "priečinok na obnovu nie je určený";
  std::error_code error;
  if (fs::create_directories(PathOf(folder_), error))
    fs::permissions(PathOf(folder_), fs::perms::owner_all, error);  // the user's drawings are the user's
  if (error) return ReasonOf(error);
  const fs::path copy = PathOf(folder_) / PathOf(OwnName() + kCopyExtension);
  auto lock = std::make_unique<ProcessLock>();
  if (std::string problem = lock->Take(LockOf(copy)); !problem.empty()) return problem;
  lock_ = std::move(lock);
  copyPath_ = Utf8Of(copy);
  return {};
}

std::optional<RecoveryCopy> RecoveryFolder::FindLeftCopy() const {
  std::optional<RecoveryCopy> newest;
  std::error_code error;
  for (fs::directory_iterator entry(PathOf(folder_), error), end; !error && entry != end; entry.increment(error)) {
    const fs::path& path = entry->path();
    if (IsLockOfEndedProgramWithoutCopy(path)) fs::remove(path, error);
    if (!IsCopyName(Utf8Of(path.filename())) || Utf8Of(path) == copyPath_ || ProcessLock::Held(LockOf(path))) continue;
    const RecoveryCopy copy{Utf8Of(path), WrittenAt(path)};
    if (!newest || copy.writtenAt > newest->writtenAt) newest = copy;
  }
  return newest;
}

void RecoveryFolder::Remove(const RecoveryCopy& copy) const {
  std::error_code error;
  fs::remove(PathOf(copy.path), error);
  fs::remove(PathOf(LockOf(PathOf(copy.path))), error);
}

bool RecoveryFolder::TakeOver(const RecoveryCopy& copy) const {
  std::error_code error;
  fs::rename(PathOf(copy.path), PathOf(copyPath_), error);
  if (error) return false;
  fs::remove(PathOf(LockOf(PathOf(copy.path))), error);
  return true;
}

std::string RecoveryFolder::SetAside() const {
  fs::path aside = PathOf(copyPath_);
  aside += kSetAsideExtension;
  std::error_code error;
  fs::rename(PathOf(copyPath_), aside, error);
  return Utf8Of(aside);
}

std::string LocalDateTime(std::int64_t secondsSince1970) {
  const std::time_t time = static_cast<std::time_t>(secondsSince1970);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &time);
#else
  localtime_r(&time, &local);
#endif
  char minutes[8];
  std::snprintf(minutes, sizeof minutes, "%02d:%02d", local.tm_hour, local.tm_min);
  return std::to_string(local.tm_mday) + ". " + std::to_string(local.tm_mon + 1) + ". " +
         std::to_string(local.tm_year + 1900) + " " + minutes;
}

}  // namespace document
