#pragma once
// Reads a window description into a form: creates each control through the class registry,
// stores it in the form's field of its name, applies its properties in stored order and binds
// its events to the form's handlers by name. Loading raises no event.
#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// A description that names an unknown class, property, value or handler, or that does not
// parse. The message names the description (its resource name), the line and the word:
// "TPELUNKAKRESLI:14: unknown class 'TFoo'".
class EDescriptionError : public std::runtime_error {
 public:
  // "source:line: problem 'word'"
  EDescriptionError(std::string_view source, int line, std::string_view problem, std::string_view word);
  // "source:line: detail", where detail already names the word.
  static EDescriptionError WithDetail(std::string_view source, int line, std::string_view word, std::string_view detail);
  const std::string& Source() const { return source_; }
  int Line() const { return line_; }
  const std::string& Word() const { return word_; }

 private:
  struct Detail {};
  EDescriptionError(Detail, std::string_view source, int line, std::string_view word, std::string_view detail);

  std::string source_;
  int line_;
  std::string word_;
};

}  // namespace ui
