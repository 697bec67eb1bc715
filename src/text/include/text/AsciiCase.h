#pragma once
// Words of a description or a script (keywords, identifiers, colour names) compare without
// regard to case. Only the ASCII letters fold: any other byte, UTF-8 included, must match
// exactly, so the result never depends on the process's locale.
#include <string_view>

namespace text {

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace text
