// The program's resources on Linux: the window description compiled into the program.
#include "Resources.h"
#include "platno/CompiledResources.h"

namespace kresbar {

void RegisterResources() { platno::RegisterCompiledResources(); }

}  // namespace kresbar
