// The program's resources on Windows: the raw-data resources of the executable itself,
// looked up by name ("TPELUNKAKRESLI" is the window description).
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "RegisterResources.h"
#include "ui/Resources.h"

namespace kresbar {

namespace {

std::optional<std::string> ExecutableResource(std::string_view name) {
  std::wstring wideName(name.begin(), name.end());  // resource names are plain ASCII
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC info = FindResourceW(module, wideName.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!info) return std::nullopt;
  HGLOBAL loaded = LoadResource(module, info);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  return std::string(static_cast<const char*>(bytes), SizeofResource(module, info));
}

}  // namespace

void RegisterResources() { ui::SetResourceSource(ExecutableResource); }

}  // namespace kresbar
