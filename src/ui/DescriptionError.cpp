#include "ui/DescriptionReader.h"

namespace ui {
namespace {

std::string Message(std::string_view source, int line, std::string_view problem, std::string_view word) {
  return std::string(source) + ":" + std::to_string(line) + ": " + std::string(problem) + " '" + std::string(word) + "'";
}

}  // namespace

EDescriptionError::EDescriptionError(std::string_view source, int line, std::string_view problem, std::string_view word)
    : std::runtime_error(Message(source, line, problem, word)), source_(source), line_(line), word_(word) {}

}  // namespace ui
