#pragma once
// Where the program's named resources ("TPELUNKAKRESLI", "MAINICON") come from: the
// executable's resources on Windows, the table compiled into the program elsewhere.
// Each platform's folder defines it.

namespace kresbar {

void RegisterResources();

}  // namespace kresbar
