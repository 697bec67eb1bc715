#pragma once
// The window description compiled into the program (target platno_resources), for builds
// that have no executable resources. The Windows program holds the same text, platno.form,
// as the RCDATA resource "TPELUNKAKRESLI" instead.
#include <string_view>

namespace platno {

// The text of platno.form.
std::string_view CompiledDescription();

// Makes ui::ReadResource answer "TPELUNKAKRESLI" with the compiled-in description.
// Other names find nothing.
void RegisterCompiledResources();

}  // namespace platno
