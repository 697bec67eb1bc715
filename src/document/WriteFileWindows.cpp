// Saving over a file on Windows. The new bytes go to a file created only if no file of that
// name exists, in the target's folder; once on the disk, the system's ReplaceFileW puts it in
// the target's place, keeping the target's attributes and access rights. A temporary file left
// by a save whose process was killed is removed by the next save of the same target.
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "FilePath.h"
#include "WindowsReason.h"
#include "document/FileAccess.h"

namespace document {

namespace {

constexpr const wchar_t* kTemporaryMark = L".kresbar-";

std::string Utf8OfWide(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::string SystemText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text ? text : L"", length);
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
    message.pop_back();
  if (message.empty()) return "chyba systému " + std::to_string(error);
  return Utf8OfWide(message);
}

}  // namespace

std::string ReasonOfWindowsError(std::uint32_t error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return kNoSpace;
    case ERROR_ACCESS_DENIED: return kNoPermission;
    case ERROR_WRITE_PROTECT: return kReadOnlyFileSystem;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return kNotFound;
    default: return SystemText(error);
  }
}

namespace {

std::wstring FolderOf(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

bool ProcessRuns(DWORD pid) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
  const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return runs;
}

void RemoveLeftovers(const std::wstring& target) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((target + kTemporaryMark + L"*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const std::wstring folder = FolderOf(target);
  const std::size_t pidAt = (target.size() - folder.size()) + std::wcslen(kTemporaryMark);
  do {
    const std::wstring name = found.cFileName;
    if (name.size() <= pidAt) continue;
    wchar_t* end = nullptr;
    const unsigned long pid = std::wcstoul(name.c_str() + pidAt, &end, 10);
    if (pid != 0 && *end == L'-' && !ProcessRuns(pid)) DeleteFileW((folder + name).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

std::wstring TemporaryName(const std::wstring& target) {
  static unsigned counter = 0;
  return target + kTemporaryMark + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter) + L".tmp";
}

bool WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 24));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes = bytes.subspan(written);
  }
  return FlushFileBuffers(file) != 0;
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::wstring target = PathOf(path).wstring();
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return kReadOnlyFile;
  RemoveLeftovers(target);
  const std::wstring temporary = TemporaryName(target);
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ReasonOfWindowsError(GetLastError());
  const bool written = WriteAll(file, bytes);
  const DWORD writeError = GetLastError();
  CloseHandle(file);
  const bool placed = written && (exists ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                                        REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                                         : MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH));
  if (placed) return {};
  const DWORD error = written ? GetLastError() : writeError;
  DeleteFileW(temporary.c_str());
  return ReasonOfWindowsError(error);
}

}  // namespace document
