#pragma once
// The recovery copies in the user's state folder: each running program writes its changed
// picture to a copy of its own and holds a lock beside it, so a copy whose lock nobody holds
// was left by a program that ended without a normal end (a crash, a kill, a power cut).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace document {

class ProcessLock;

struct RecoveryCopy {
  std::string path;
  std::int64_t writtenAt;  // seconds since 1970, UTC
};

class RecoveryFolder {
 public:
  // $XDG_STATE_HOME/kresbar, else ~/.local/state/kresbar; %LOCALAPPDATA%\kresbar on Windows;
  // $KRESBAR_STATE_DIR itself when set (scripts and tests give each run a folder of its own).
  // Empty when the environment names no such folder.
  static std::string DefaultLocation();

  explicit RecoveryFolder(std::string folder);
  ~RecoveryFolder();

  // Makes the folder if needed and takes this program's name in it; the reason when it cannot.
  std::string Open();
  // Where this program keeps its copy (valid once Open succeeded).
  const std::string& CopyPath() const { return copyPath_; }

  // The newest copy that a program which no longer runs left behind.
  std::optional<RecoveryCopy> FindLeftCopy() const;
  // Deletes a left copy and its lock file.
  void Remove(const RecoveryCopy& copy) const;
  // Makes a left copy this program's own copy; false when another program took it first.
  bool TakeOver(const RecoveryCopy& copy) const;
  // Moves this program's copy under a name that no program looks for; returns that name.
  std::string SetAside() const;

 private:
  std::string folder_;
  std::string copyPath_;
  std::unique_ptr<ProcessLock> lock_;
};

// "18. 12. 2026 14:31", in local time.
std::string LocalDateTime(std::int64_t secondsSince1970);

}  // namespace document
