#include "text/QuotedWord.h"

namespace text {
namespace {

// Length of the well-formed UTF-8 character of two or more bytes at the start of s, or 0.
// Overlong forms, surrogates and values above U+10FFFF are not well formed.
std::size_t Utf8CharLength(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

// U+0080..U+009F: control characters that a terminal acts on, like the C0 ones.
bool IsC1Control(std::string_view s) {
  return static_cast<unsigned char>(s[0]) == 0xC2 && static_cast<unsigned char>(s[1]) < 0xA0;
}

void AppendEscaped(std::string& out, unsigned char c) {
  constexpr char kHex[] = "0123456789ABCDEF";
  if (c == '\\') {
    out += "\\\\";
    return;
  }
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace

std::string QuotedWord(std::string_view word) {
  std::string quoted = "'";
  std::size_t characters = 0;
  while (!word.empty() && characters < kQuotedWordLimit) {
    const auto c = static_cast<unsigned char>(word[0]);
    std::size_t taken = 1;
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      quoted += static_cast<char>(c);
    } else if (const std::size_t length = Utf8CharLength(word); length > 0 && !IsC1Control(word)) {
      quoted.append(word.substr(0, length));
      taken = length;
    } else {
      AppendEscaped(quoted, c);
    }
    word.remove_prefix(taken);
    ++characters;
  }
  quoted += '\'';
  if (!word.empty()) quoted += "...";
  return quoted;
}

}  // namespace text
