/*
 * Cuts the text of a description into tokens, one for each call of Next. Next skips blanks, picks
 * a reader by the first character, and leaves pos_ just after the token, so the text is read once
 * from front to back. line_ is counted only while skipping blanks, which is enough because no
 * token may contain a line break. Anything unreadable goes to Fail, which throws with the current
 * line.
 */
#include "DescriptionLexer.h"

#include <limits>
#include <optional>

#include "ui/DescriptionReader.h"

namespace ui::description {
namespace {

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The dot is a name character, so Font.Name arrives as one token.
bool IsNamePart(char c) { return IsNameStart(c) || IsDigit(c) || c == '.'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Digits of the given base, at least one, up to the largest 64-bit signed value.
std::optional<std::int64_t> ParseMagnitude(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    // Tested before multiplying, so value * base + d cannot overflow. A digit too large for the
    // base, such as A in a decimal number, also fails here.
    if (d < 0 || d >= base || value > (std::numeric_limits<std::int64_t>::max() - d) / base) return std::nullopt;
    value = value * base + d;
  }
  return value;
}

// Writes one code as one to four bytes, six bits in each byte after the first. 318 is 0x13E: the
// first byte is 0xC0 | 4 = 0xC4 and the second 0x80 | 0x3E = 0xBE.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

Lexer::Lexer(std::string_view text, std::string_view sourceName) : text_(text), source_(sourceName) {}

void Lexer::Fail(std::string_view problem, std::string_view word) const {
  throw EDescriptionError(source_, line_, problem, word);
}

void Lexer::SkipBlanks() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '\n') ++line_;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return;
    ++pos_;
  }
}

Token Lexer::Next() {
  SkipBlanks();
  // pos_ does not move here, so further calls keep returning End.
  if (pos_ >= text_.size()) return Token{Token::Kind::End, {}, 0, "end of text", line_};
  const char c = text_[pos_];
  if (IsNameStart(c)) return ReadName();
  if (IsDigit(c) || c == '-' || c == '$') return ReadInteger();
  if (c == '\'' || c == '#') return ReadString();
  if (c == ':' || c == '=' || c == '[' || c == ']' || c == ',' || c == '+') {
    ++pos_;
    return Token{Token::Kind::Mark, std::string(1, c), 0, std::string(1, c), line_};
  }
  Fail("unexpected character", text_.substr(pos_, 1));
}

Token Lexer::ReadName() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && IsNamePart(text_[pos_])) ++pos_;
  const std::string name(text_.substr(start, pos_ - start));
  return Token{Token::Kind::Name, name, 0, name, line_};
}

Token Lexer::ReadInteger() {
  const std::size_t start = pos_;
  const bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  // The sign comes before the dollar, so -$1F is read as -31 and $-1F is a bad number.
  const bool hex = pos_ < text_.size() && text_[pos_] == '$';
  if (hex) ++pos_;
  // The loop below takes name characters and not just digits, so 12ab or 1.5 is reported as one
  // bad number and not split into two tokens.
  const std::size_t digitsStart = pos_;
  while (pos_ < text_.size() && IsNamePart(text_[pos_])) ++pos_;
  const std::string word(text_.substr(start, pos_ - start));
  const auto magnitude = ParseMagnitude(text_.substr(digitsStart, pos_ - digitsStart), hex ? 16 : 10);
  if (!magnitude) Fail("bad number", word);
  // Negating cannot overflow, since the magnitude is at most the largest signed value. The
  // smallest 64-bit value therefore cannot be written.
  return Token{Token::Kind::Integer, {}, negative ? -*magnitude : *magnitude, word, line_};
}

// A string is quoted parts and #number character codes written next to each other:
// 've'#318'kos'#357. Codes 128 to 255 are bytes of UTF-8 text, as written by tools that
// escape each byte; other codes are Unicode characters.
Token Lexer::ReadString() {
  const std::size_t start = pos_;
  std::string text;
  while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
    if (text_[pos_] == '\'') {
      ReadQuoted(text);
    } else {
      ReadCharacterCode(text);
    }
  }
  return Token{Token::Kind::String, text, 0, std::string(text_.substr(start, pos_ - start)), line_};
}

void Lexer::ReadQuoted(std::string& out) {
  const std::size_t start = pos_++;
  for (;;) {
    // A string must close on its own line. The error shows the text from the opening quote up to
    // the break.
    if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("unterminated string", text_.substr(start, pos_ - start));
    if (text_[pos_] == '\'') {
      // Two quotes in a row stand for one quote in the text, so 'it''s' gives it's.
      if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
        out += '\'';
        pos_ += 2;
        continue;
      }
      ++pos_;
      return;
    }
    out += text_[pos_++];
  }
}

void Lexer::ReadCharacterCode(std::string& out) {
  const std::size_t start = pos_++;
  // The loop stops once the code has passed 0x10FFFF, so even a very long row of digits cannot
  // overflow 32 bits.
  std::uint32_t code = 0;
  while (pos_ < text_.size() && IsDigit(text_[pos_]) && code <= 0x10FFFF) code = code * 10 + (text_[pos_++] - '0');
  const std::string_view word = text_.substr(start, pos_ - start);
  // A lone # has a word of size 1 and is refused, as are surrogates, which are not characters by
  // themselves.
  if (word.size() < 2 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Fail("bad character code", word);
  // #196#190 is copied as the bytes C4 BE, the same text that #318 gives through AppendUtf8.
  if (code >= 0x80 && code <= 0xFF) {
    out += static_cast<char>(code);
  } else {
    AppendUtf8(out, code);
  }
}

}  // namespace ui::description
