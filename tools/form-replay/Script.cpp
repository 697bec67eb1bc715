/*
 * Turns a form script into a list of actions. ParseScript cuts the text into lines, drops comments
 * and blank lines, and gives the words of each remaining line to a LineParser, which builds one
 * Action. Only the line itself is checked here: word count, integers, button names and client
 * sizes. Control names and captions are looked up when a Player plays the action. The first bad
 * line throws ScriptError, so no partial list is returned.
 */
#include "Script.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "text/QuotedWord.h"
#include "ui/Form.h"

namespace formreplay {
namespace {

std::vector<std::string> SplitWords(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  // Splits at any whitespace, including a '\r' before the newline. There is no quoting, so a name
  // or caption is a single word.
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::optional<std::int32_t> ParseInt(const std::string& word) {
  std::int32_t value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // from_chars takes no '+' and no hexadecimal: "0x10" stops at the x and is refused, as is
  // "2147483648", which overflows.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<ui::TMouseButton> ParseButton(const std::string& word) {
  if (word == "left") return ui::mbLeft;
  if (word == "right") return ui::mbRight;
  if (word == "middle") return ui::mbMiddle;
  return std::nullopt;
}

// Parses one line. words_[0] is the command, so words must not be empty, and arguments start at
// index 1.
class LineParser {
 public:
  LineParser(int line, std::vector<std::string> words) : line_(line), words_(std::move(words)) {}

  Action Parse() {
    const std::string& command = words_[0];
    if (command == "click") return Named(Action::Kind::Click, 2);
    if (command == "select") return Select();
    if (command == "slide") return Slide();
    if (command == "down") return Mouse(Action::Kind::Down);
    if (command == "up") return Mouse(Action::Kind::Up);
    if (command == "move") return Point(Action::Kind::Move, 1);
    if (command == "resize") return Resize();
    throw ScriptError(line_, "unknown command " + text::QuotedWord(command));
  }

 private:
  // count includes the command word. This must run before an argument is read, as words_[i] does
  // not check its index.
  void ExpectWords(std::size_t count) const {
    if (words_.size() != count) {
      throw ScriptError(line_, text::QuotedWord(words_[0]) + " takes " + std::to_string(count - 1) + " arguments");
    }
  }

  std::int32_t Int(std::size_t i) const {
    const auto value = ParseInt(words_[i]);
    if (!value) throw ScriptError(line_, "not a 32-bit integer " + text::QuotedWord(words_[i]));
    return *value;
  }

  Action Start(Action::Kind kind) const {
    Action action;
    action.kind = kind;
    action.line = line_;
    return action;
  }

  Action Named(Action::Kind kind, std::size_t count) const {
    ExpectWords(count);
    Action action = Start(kind);
    action.name = words_[1];
    return action;
  }

  Action Select() const {
    Action action = Named(Action::Kind::Select, 3);
    action.caption = words_[2];
    return action;
  }

  Action Slide() const {
    Action action = Named(Action::Kind::Slide, 3);
    action.a = Int(2);
    return action;
  }

  Action Point(Action::Kind kind, std::size_t first) const {
    // first is the index of X, so "move" needs 1 + 2 = 3 words and "down", with its button in
    // front, needs 4.
    ExpectWords(first + 2);
    Action action = Start(kind);
    action.a = Int(first);
    action.b = Int(first + 1);
    return action;
  }

  // A client size the window can have; anything else would only be cut by the window.
  Action Resize() const {
    Action action = Point(Action::Kind::Resize, 1);
    for (std::size_t i : {1u, 2u}) {
      const std::int32_t size = i == 1 ? action.a : action.b;
      if (size < 0 || size > ui::TForm::kMaxClientSize) {
        throw ScriptError(line_, "a client size is 0.." + std::to_string(ui::TForm::kMaxClientSize) + ", not " +
                                     text::QuotedWord(words_[i]));
      }
    }
    return action;
  }

  Action Mouse(Action::Kind kind) const {
    // Point's word count check comes first and guarantees that words_[1] exists.
    Action action = Point(kind, 2);
    const auto button = ParseButton(words_[1]);
    if (!button) throw ScriptError(line_, "unknown mouse button " + text::QuotedWord(words_[1]));
    action.button = *button;
    return action;
  }

  int line_;
  std::vector<std::string> words_;
};

}  // namespace

ScriptError::ScriptError(int line, std::string_view problem)
    : std::runtime_error(std::string(problem)), line_(line) {}

std::vector<Action> ParseScript(std::string_view text) {
  std::vector<Action> actions;
  int line = 0;
  // The <= allows one more pass when the text ends in a newline: "move 1 2\n" has 9 characters, so
  // start is 9 after the first line, the second pass finds no words, and start = 10 ends the loop.
  for (std::size_t start = 0; start <= text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(start, end - start);
    content = content.substr(0, content.find('#'));
    start = end + 1;
    auto words = SplitWords(content);
    if (!words.empty()) actions.push_back(LineParser(line + 1, std::move(words)).Parse());
  }
  return actions;
}

}  // namespace formreplay
