#pragma once
// Splits a window description into words: names, numbers, strings and the marks : = [ ] , +
#include <cstdint>
#include <string>
#include <string_view>

namespace ui::description {

struct Token {
  enum class Kind { Name, Integer, String, Mark, End };
  Kind kind = Kind::End;
  std::string text;          // Name: the name; String: the UTF-8 text; Mark: the mark
  std::int64_t integer = 0;  // Integer
  std::string word;          // as written
  int line = 0;
};

class Lexer {
 public:
  Lexer(std::string_view text, std::string_view sourceName);

  // The next token; throws EDescriptionError on a character or literal it cannot read.
  Token Next();

 private:
  void SkipBlanks();
  Token ReadName();
  Token ReadInteger();
  Token ReadString();
  void ReadQuoted(std::string& out);
  void ReadCharacterCode(std::string& out);
  [[noreturn]] void Fail(std::string_view problem, std::string_view word) const;

  std::string_view text_;
  std::string source_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace ui::description
