#pragma once
// The input-rules table (input-rules.table): one row per input, each played from the window's
// start state, with the events the window must raise and what it must show afterwards.
//
//   view LIST ROWS                  the rows of LIST shown whole: a page for its page keys
//   INPUT | EVENTS | AFTER          a row; '#' starts a comment
//
// INPUT is user actions separated by ';', in the language of tools/form-replay/UserActions.h.
// EVENTS: "Name.Event[=value]" separated by ','; '*' matches anything in them.
// AFTER: checks separated by ' ': checked=RADIO, focus=NAME, LIST=CAPTION (or none),
// SLIDER=POSITION.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "UserActions.h"

namespace inputrules {

struct Row {
  int line = 0;
  std::string input;  // as written, the row's name
  std::vector<useractions::UserAction> actions;
  std::vector<std::string> events;
  std::map<std::string, std::string> after;
};

struct Table {
  std::map<std::string, int> rowsShown;
  std::vector<Row> rows;
};

// Reads the table; a malformed line throws std::runtime_error naming its number.
Table ReadTable(const std::string& path);
Table ReadDefaultTable();

// Whether actual matches expected, '*' in an expected entry standing for any text.
bool EventsMatch(const std::vector<std::string>& expected, const std::vector<std::string>& actual);
std::string Joined(const std::vector<std::string>& items);
void PrintTo(const Row& row, std::ostream* out);

}  // namespace inputrules
