#pragma once
// A word taken from input, quoted for a one-line error message. The input may be anything:
// a word of megabytes, control bytes, bytes that are not UTF-8. The message must stay one
// short line that a terminal shows as it is.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// Words longer than this many characters are cut, and "..." says so.
constexpr std::size_t kQuotedWordLimit = 40;

// 'word' in single quotes. Printable ASCII and whole UTF-8 characters stay as they are;
// control characters, DEL, stray bytes and the backslash are written as \xNN (\\ for the
// backslash), so two different words never read the same.
std::string QuotedWord(std::string_view word);

}  // namespace text
