#pragma once
// The input-rules table (input-rules.table): one row per input, each played from the window's
// start state, with the events the window must raise and what it must show afterwards.
//
//   view LIST ROWS                  the rows of LIST shown whole: a page for its page keys
//   INPUT | EVENTS | AFTER          a row; '#' starts a comment
//
// INPUT is steps separated by ';':
//   click NAME [right|middle]       a click in the middle of a control
//   dclick NAME                     a left double click there
//   press NAME X Y / move NAME X Y / release NAME X Y   the left button, X, Y in the control
//   key NAME KEY                    the focus to NAME, KEY pressed and released: Space, Return,
//                                   Left, Right, Up, Down, PageUp, PageDown, Home, End, a
//                                   letter A..Z, or ctrl+KEY
//   row LIST I [right] / drow LIST I   a click / double click on entry I of a colour list
//   channel SLIDER V [right|middle] a click in the slider's channel at the place of value V
//   drag SLIDER V1 V2 ...           the thumb pressed at V1 and dragged a value at a time
// EVENTS: "Name.Event[=value]" separated by ','; '*' matches anything in them.
// AFTER: checks separated by ' ': checked=RADIO, focus=NAME, LIST=CAPTION (or none),
// SLIDER=POSITION.
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace inputrules {

struct Step {
  std::string verb;
  std::string control;
  std::vector<std::string> args;
};

struct Row {
  int line = 0;
  std::string input;  // as written, the row's name
  std::vector<Step> steps;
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
