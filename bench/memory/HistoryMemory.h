#pragma once
// Whether the history gives its dropped steps' memory back to the system: 300 whole-picture
// drags, 100 undos and one more drag (which drops every step that could be redone), with the
// process's resident memory after each stage against what the live history needs.
#include <ostream>

namespace bench {

void PrintHistoryMemory(std::ostream& out);

}  // namespace bench
