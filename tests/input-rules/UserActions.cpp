#include "UserActions.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace inputrules {
namespace {

constexpr std::pair<std::string_view, Verb> kVerbs[] = {
    {"click", Verb::Click},     {"dclick", Verb::DoubleClick}, {"press", Verb::Press},
    {"move", Verb::Move},       {"release", Verb::Release},    {"key", Verb::Key},
    {"row", Verb::Row},         {"drow", Verb::DoubleRow},     {"channel", Verb::Channel},
    {"drag", Verb::Drag}};

constexpr std::pair<std::string_view, ui::Key> kKeys[] = {
    {"Space", ui::key::Space}, {"Return", ui::key::Return},     {"Left", ui::key::Left},
    {"Right", ui::key::Right}, {"Up", ui::key::Up},             {"Down", ui::key::Down},
    {"PageUp", ui::key::PageUp}, {"PageDown", ui::key::PageDown}, {"Home", ui::key::Home},
    {"End", ui::key::End}};

// The words of one action, read from the front; each reader says what it wanted when the word
// is missing or does not fit.
class Words {
 public:
  explicit Words(std::string_view action) : action_(action) {
    std::istringstream in{std::string(action)};
    for (std::string word; in >> word;) words_.push_back(word);
  }

  bool Done() const { return next_ == words_.size(); }

  std::string Word(std::string_view what) {
    if (Done()) Fail(std::string(what) + " wanted");
    return words_[next_++];
  }

  int Number(std::string_view what) {
    const std::string word = Word(what);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) Fail(std::string(what) + " wanted, not " + word);
    return value;
  }

  ui::TMouseButton OptionalButton() {
    if (Done()) return ui::mbLeft;
    const std::string word = Word("a button");
    if (word == "left") return ui::mbLeft;
    if (word == "right") return ui::mbRight;
    if (word == "middle") return ui::mbMiddle;
    Fail("left, right or middle wanted, not " + word);
  }

  KeyPress Key() {
    std::string_view name = words_.size() > next_ ? std::string_view(words_[next_]) : std::string_view();
    Word("a key");
    KeyPress press;
    if (name.substr(0, 5) == "ctrl+") {
      press.ctrl = true;
      name.remove_prefix(5);
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
      press.key = static_cast<ui::Key>(name[0]);
      return press;
    }
    for (const auto& [word, key] : kKeys) {
      if (word == name) {
        press.key = key;
        return press;
      }
    }
    Fail("no key " + std::string(name));
  }

  [[noreturn]] void Fail(const std::string& problem) const {
    throw ActionError("'" + std::string(action_) + "': " + problem);
  }

 private:
  std::string_view action_;
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

Verb VerbNamed(const std::string& word, const Words& words) {
  for (const auto& [name, verb] : kVerbs)
    if (name == word) return verb;
  words.Fail("no action " + word);
}

Point ReadPoint(Words& words) {
  const int x = words.Number("X");
  return {x, words.Number("Y")};
}

UserAction ParseAction(std::string_view text) {
  Words words(text);
  UserAction action;
  action.verb = VerbNamed(words.Word("an action"), words);
  action.control = words.Word("a control");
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
    case Verb::Drag:
      do action.values.push_back(words.Number("a value"));
      while (!words.Done());
      break;
  }
  if (!words.Done()) words.Fail("more words than the action takes");
  return action;
}

}  // namespace

std::vector<UserAction> ParseUserActions(std::string_view text) {
  std::vector<UserAction> actions;
  while (!text.empty()) {
    const auto semicolon = text.find(';');
    const std::string_view action = Trimmed(text.substr(0, semicolon));
    if (!action.empty()) actions.push_back(ParseAction(action));
    text = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
  }
  return actions;
}

}  // namespace inputrules
