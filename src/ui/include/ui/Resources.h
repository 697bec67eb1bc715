#pragma once
// Resources by name ("TPELUNKAKRESLI", "MAINICON"): the program registers where they come
// from (the executable's resources on Windows, a table compiled into the program elsewhere).
//
// <windows.h> defines FindResource as a macro; a file that includes it and this header
// calls ::FindResourceW for the native function and ui::FindResource after this header.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#ifdef FindResource
#undef FindResource
#endif

namespace ui {

using ResourceSource = std::function<std::optional<std::string>(std::string_view name)>;

// Replaces the source; an empty function leaves no resources at all.
void SetResourceSource(ResourceSource source);
// The bytes of the named resource, or nothing when there is no such resource.
std::optional<std::string> FindResource(std::string_view name);

}  // namespace ui
