/*
 * Builds errors whose message reads source:line: detail, and keeps the source, line and word as
 * fields as well. The public constructor makes the detail from the problem and the quoted word,
 * whereas WithDetail takes finished text and only records the word.
 */
#include "ui/DescriptionReader.h"

#include "text/QuotedWord.h"

namespace ui {

EDescriptionError::EDescriptionError(std::string_view source, int line, std::string_view problem, std::string_view word)
    : EDescriptionError(Detail{}, source, line, word, std::string(problem) + " " + text::QuotedWord(word)) {}

// The Detail tag tells this constructor from the other, whose remaining parameters have the same
// types.
EDescriptionError::EDescriptionError(Detail, std::string_view source, int line, std::string_view word,
                                     std::string_view detail)
    : std::runtime_error(std::string(source) + ":" + std::to_string(line) + ": " + std::string(detail)),
      source_(source),
      line_(line),
      word_(word) {}

EDescriptionError EDescriptionError::WithDetail(std::string_view source, int line, std::string_view word,
                                                std::string_view detail) {
  return EDescriptionError(Detail{}, source, line, word, detail);
}

}  // namespace ui
