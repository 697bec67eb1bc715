#include "UserActions.h"

#include <charconv>
#include <sstream>
#include <utility>

#include "text/QuotedWord.h"
#include "ui/Form.h"

namespace useractions {
namespace {

constexpr std::pair<std::string_view, Verb> kVerbs[] = {
    {"click", Verb::Click},     {"dclick", Verb::DoubleClick}, {"press", Verb::Press},
    {"move", Verb::Move},       {"release", Verb::Release},    {"key", Verb::Key},
    {"row", Verb::Row},         {"drow", Verb::DoubleRow},     {"select", Verb::Select},
    {"channel", Verb::Channel}, {"drag", Verb::Drag},          {"slide", Verb::Slide},
    {"resize", Verb::Resize},   {"down", Verb::Press},         {"up", Verb::Release}};

constexpr std::pair<std::string_view, ui::Key> kKeys[] = {
    {"Space", ui::key::Space}, {"Return", ui::key::Return},     {"Left", ui::key::Left},
    {"Right", ui::key::Right}, {"Up", ui::key::Up},             {"Down", ui::key::Down},
    {"PageUp", ui::key::PageUp}, {"PageDown", ui::key::PageDown}, {"Home", ui::key::Home},
    {"End", ui::key::End}};

bool IsNumber(const std::string& word, int& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

// The words of one action, read from the front; each reader says what it wanted when the word
// is missing or does not fit.
class Words {
 public:
  Words(std::string_view action, int line) : line_(line) {
    std::istringstream in{std::string(action)};
    for (std::string word; in >> word;) words_.push_back(word);
  }

  bool Done() const { return next_ == words_.size(); }
  std::size_t Left() const { return words_.size() - next_; }
  bool NextIsNumber() const {
    int value = 0;
    return !Done() && IsNumber(words_[next_], value);
  }

  std::string Word(std::string_view what) {
    if (Done()) Fail(std::string(what) + " wanted");
    return words_[next_++];
  }

  int Number(std::string_view what) {
    const std::string word = Word(what);
    int value = 0;
    if (!IsNumber(word, value)) Fail(std::string(what) + " wanted, not " + text::QuotedWord(word));
    return value;
  }

  ui::TMouseButton OptionalButton() { return Done() ? ui::mbLeft : Button(); }

  ui::TMouseButton Button() {
    const std::string word = Word("a button");
    if (word == "left") return ui::mbLeft;
    if (word == "right") return ui::mbRight;
    if (word == "middle") return ui::mbMiddle;
    Fail("left, right or middle wanted, not " + text::QuotedWord(word));
  }

  KeyPress Key() {
    const std::string word = Word("a key");
    std::string_view name = word;
    KeyPress press;
    if (name.substr(0, 5) == "ctrl+") {
      press.ctrl = true;
      name.remove_prefix(5);
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
      press.key = static_cast<ui::Key>(name[0]);
      return press;
    }
    for (const auto& [keyName, key] : kKeys) {
      if (keyName == name) {
        press.key = key;
        return press;
      }
    }
    Fail("no key " + text::QuotedWord(name));
  }

  [[noreturn]] void Fail(const std::string& problem) const { throw ActionError(line_, problem); }

  // The word just read, quoted for a message.
  std::string Last() const { return text::QuotedWord(words_[next_ - 1]); }
  std::string Next() const { return text::QuotedWord(words_[next_]); }

 private:
  int line_;
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Where the first action of a line ends: at a ';' that ends a word (a ';' inside a word, as in
// a control name, is the word's).
std::size_t SeparatorIn(std::string_view line) {
  for (std::size_t at = line.find(';'); at != std::string_view::npos; at = line.find(';', at + 1))
    if (at + 1 == line.size() || line[at + 1] == ' ' || line[at + 1] == '\t' || line[at + 1] == '\r') return at;
  return std::string_view::npos;
}

Verb VerbNamed(const std::string& word, const Words& words) {
  for (const auto& [name, verb] : kVerbs)
    if (name == word) return verb;
  words.Fail("unknown command " + text::QuotedWord(word));
}

Point ReadPoint(Words& words) {
  const int x = words.Number("X");
  return {x, words.Number("Y")};
}

// A client size the window can have; anything else would only be cut by the window.
int ClientSize(Words& words, std::string_view what) {
  const int size = words.Number(what);
  if (size < 0 || size > ui::TForm::kMaxClientSize)
    words.Fail("a client size is 0.." + std::to_string(ui::TForm::kMaxClientSize) + ", not " + words.Last());
  return size;
}

// What follows the verb and the control.
void ReadArguments(UserAction& action, Words& words) {
  switch (action.verb) {
    case Verb::Click:
      action.button = words.OptionalButton();
      break;
    case Verb::DoubleClick:
      if (!words.Done()) action.at = ReadPoint(words);
      break;
    case Verb::Press:
    case Verb::Release:
      action.at = ReadPoint(words);
      action.button = words.OptionalButton();
      break;
    case Verb::Move:
      action.at = ReadPoint(words);
      break;
    case Verb::Key:
      action.key = words.Key();
      break;
    case Verb::Row:
    case Verb::DoubleRow:
    case Verb::Channel:
      action.values.push_back(words.Number(action.verb == Verb::Channel ? "a value" : "an entry"));
      action.button = words.OptionalButton();
      break;
    case Verb::Select:
      action.caption = words.Word("a caption");
      break;
    case Verb::Drag:
      do action.values.push_back(words.Number("a value"));
      while (!words.Done());
      break;
    case Verb::Slide:
      action.values.push_back(words.Number("a value"));
      break;
    case Verb::Resize:
      action.values.push_back(ClientSize(words, "a width"));
      action.values.push_back(ClientSize(words, "a height"));
      break;
  }
}

UserAction ParseAction(std::string_view text, int line) {
  Words words(text, line);
  const std::string verbWord = words.Word("an action");
  UserAction action;
  action.line = line;
  action.verb = VerbNamed(verbWord, words);
  const bool shortForm =
      verbWord == "down" || verbWord == "up" || (verbWord == "move" && words.Left() == 2 && words.NextIsNumber());
  if (shortForm) {
    action.control = kDrawingArea;
    if (verbWord != "move") action.button = words.Button();
    action.at = ReadPoint(words);
  } else {
    if (action.verb != Verb::Resize) action.control = words.Word("a control");
    ReadArguments(action, words);
  }
  if (!words.Done()) words.Fail("more words than the action takes: " + words.Next());
  return action;
}

}  // namespace

std::vector<UserAction> ParseUserActions(std::string_view text) {
  std::vector<UserAction> actions;
  int line = 0;
  for (std::size_t start = 0; start <= text.size(); start = text.find('\n', start) + 1) {
    ++line;
    std::string_view content = text.substr(start, text.find('\n', start) - start);
    content = content.substr(0, content.find('#'));
    while (!content.empty()) {
      const auto semicolon = SeparatorIn(content);
      const std::string_view action = Trimmed(content.substr(0, semicolon));
      if (!action.empty()) actions.push_back(ParseAction(action, line));
      content = semicolon == std::string_view::npos ? std::string_view() : content.substr(semicolon + 1);
    }
    if (text.find('\n', start) == std::string_view::npos) break;
  }
  return actions;
}

}  // namespace useractions
