#include "InputTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace inputrules {
namespace {

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Events separated by ',' outside parentheses: "a.OnClick, b.OnMouseUp(left,*)".
std::vector<std::string> SplitEvents(const std::string& s) {
  std::vector<std::string> events;
  std::string current;
  int depth = 0;
  for (char c : s) {
    // Commas count as separators only at depth 0, so "zmaz.OnClick,
    // TrackBar1.OnMouseUp(left,10,20)" gives two events and not four.
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (c == ',' && depth == 0) {
      events.push_back(Trimmed(current));
      current.clear();
    } else {
      current += c;
    }
  }
  // A blank column gives an empty list, the way a row says that no event is raised. A trailing
  // comma adds nothing either.
  if (!Trimmed(current).empty()) events.push_back(Trimmed(current));
  return events;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

Row ReadRow(const std::string& text, int line) {
  std::vector<std::string> columns;
  for (size_t from = 0;;) {
    const size_t bar = text.find('|', from);
    columns.push_back(Trimmed(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  if (columns.size() != 3) throw std::runtime_error("line " + std::to_string(line) + ": want INPUT | EVENTS | AFTER");
  Row row;
  row.line = line;
  row.input = columns[0];
  try {
    row.actions = useractions::ParseUserActions(row.input);
  } catch (const useractions::ActionError& error) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + error.what());
  }
  row.events = SplitEvents(columns[1]);
  for (const std::string& check : Words(columns[2])) {
    const auto equals = check.find('=');
    if (equals == std::string::npos) throw std::runtime_error("line " + std::to_string(line) + ": a check wants NAME=VALUE");
    row.after[check.substr(0, equals)] = check.substr(equals + 1);
  }
  return row;
}

bool WildcardMatch(const char* pattern, const char* text) {
  if (*pattern == '\0') return *text == '\0';
  // A '*' either stands for nothing and is passed over, or takes one character and stays for the
  // next.
  if (*pattern == '*') return WildcardMatch(pattern + 1, text) || (*text && WildcardMatch(pattern, text + 1));
  // The pattern is not at its end here, so a text that is at its end differs and the recursion
  // stops before reading past it.
  return *text == *pattern && WildcardMatch(pattern + 1, text + 1);
}

}  // namespace

Table ReadTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  Table table;
  int line = 0;
  for (std::string text; std::getline(in, text);) {
    ++line;
    // Without a '#', find gives npos and substr keeps the whole line. The cut comes before any
    // parsing, so a row cannot contain '#'.
    text = Trimmed(text.substr(0, text.find('#')));
    if (text.empty()) continue;
    const auto words = Words(text);
    // A view line with another number of words falls through to ReadRow, which rejects it for its
    // missing bars.
    if (words[0] == "view" && words.size() == 3) {
      table.rowsShown[words[1]] = std::stoi(words[2]);
    } else {
      table.rows.push_back(ReadRow(text, line));
    }
  }
  return table;
}

Table ReadDefaultTable() { return ReadTable(KRESBAR_INPUT_TABLE); }

bool EventsMatch(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  if (expected.size() != actual.size()) return false;
  for (size_t i = 0; i < expected.size(); ++i)
    if (!WildcardMatch(expected[i].c_str(), actual[i].c_str())) return false;
  return true;
}

// GoogleTest finds this function by its name and signature and uses it to show a Row in its
// messages.
void PrintTo(const Row& row, std::ostream* out) { *out << "line " << row.line << ": " << row.input; }

std::string Joined(const std::vector<std::string>& items) {
  std::string joined;
  for (const auto& item : items) joined += (joined.empty() ? "" : ", ") + item;
  return "[" + joined + "]";
}

}  // namespace inputrules
