#pragma once
// Resources by name ("TPELUNKAKRESLI", "MAINICON"): the program registers where they come
// from (the executable's resources on Windows, a table compiled into the program elsewhere).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

using ResourceSource = std::function<std::optional<std::string>(std::string_view name)>;

// Replaces the source; an empty function leaves no resources at all.
void SetResourceSource(ResourceSource source);
// The bytes of the named resource, or nothing when there is no such resource.
std::optional<std::string> ReadResource(std::string_view name);

}  // namespace ui
