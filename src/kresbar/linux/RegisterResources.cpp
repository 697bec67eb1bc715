// The program's resources on Linux, compiled into the program: the window description and
// the icon.
#include <optional>
#include <string>
#include <string_view>

#include "RegisterResources.h"
#include "platno/CompiledResources.h"
#include "ui/Resources.h"

namespace kresbar {

std::string_view CompiledIcon();  // the .ico file drawn at build time

namespace {

std::optional<std::string> CompiledResource(std::string_view name) {
  if (name == "TPELUNKAKRESLI") return std::string(platno::CompiledDescription());
  if (name == "MAINICON") return std::string(CompiledIcon());
  return std::nullopt;
}

}  // namespace

void RegisterResources() { ui::SetResourceSource(CompiledResource); }

}  // namespace kresbar
