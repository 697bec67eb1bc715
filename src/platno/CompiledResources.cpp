/*
 * Installs a resource source that copies the compiled-in description into a new string for each
 * matching request.
 */
#include "platno/CompiledResources.h"

#include "ui/Resources.h"

namespace platno {

void RegisterCompiledResources() {
  ui::SetResourceSource([](std::string_view name) -> std::optional<std::string> {
    if (name == "TPELUNKAKRESLI") return std::string(CompiledDescription());
    return std::nullopt;
  });
}

}  // namespace platno
