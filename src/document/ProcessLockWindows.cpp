// The lock file is open without sharing while the program runs; the system closes it, and
// deletes it, when the process ends.
#include <windows.h>

#include "FilePath.h"
#include "ProcessLock.h"
#include "WindowsReason.h"

namespace document {

ProcessLock::~ProcessLock() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::string ProcessLock::Take(const std::string& path) {
  HANDLE file = CreateFileW(PathOf(path).wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ReasonOfWindowsError(GetLastError());
  path_ = path;
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return {};
}

bool ProcessLock::Held(const std::string& path) {
  HANDLE file = CreateFileW(PathOf(path).wstring().c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  CloseHandle(file);
  return false;
}

}  // namespace document
