/*
 * Turns script text into a list of operations, one line at a time. Each line loses its comment, is
 * split into words, and is matched against a syntax table that fixes the operand count. Only then
 * are the operands parsed and range-checked, since that step indexes words by position. The first
 * bad line throws, so no partial list is returned.
 */
#include "Script.h"

#include <charconv>
#include <limits>
#include <map>
#include <sstream>

namespace gdiref {
namespace {

struct Syntax {
  OpKind kind;
  int operands;
};

const std::map<std::string, Syntax>& SyntaxTable() {
  static const std::map<std::string, Syntax> table{
      {"pen", {OpKind::Pen, 2}},         {"brush", {OpKind::Brush, 2}},
      {"moveto", {OpKind::MoveTo, 2}},   {"lineto", {OpKind::LineTo, 2}},
      {"rect", {OpKind::Rect, 4}},       {"ellipse", {OpKind::Ellipse, 4}},
      {"fillrect", {OpKind::FillRect, 4}}, {"snap", {OpKind::Snap, 0}},
      {"restore", {OpKind::Restore, 0}},
  };
  return table;
}

// Decimal (optionally signed) or 0x hexadecimal, within [lo, hi].
bool ParseNumber(const std::string& word, int64_t lo, int64_t hi, int64_t& out) {
  const char* first = word.data();
  const char* last = first + word.size();
  int base = 10;
  bool negative = false;
  if (first != last && (*first == '-' || *first == '+')) {
    negative = *first == '-';
    ++first;
  }
  // A bare "0x" is too short for this branch, so it is read as decimal and fails at the x.
  if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
    base = 16;
    first += 2;
  }
  // Rejects an empty word, a lone sign and a second sign, as in "+-5" or "0x-5".
  if (first == last || *first == '-' || *first == '+') return false;
  uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(first, last, magnitude, base);
  // Trailing characters are errors, and the 2^40 cap keeps the cast and negation within int64_t.
  if (ec != std::errc() || end != last || magnitude > (uint64_t{1} << 40)) return false;
  int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  if (value < lo || value > hi) return false;
  out = value;
  return true;
}

constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kColorMax = std::numeric_limits<uint32_t>::max();

Op ParseOperands(int lineNo, const Syntax& syntax, const std::vector<std::string>& words) {
  // Runs parallel to words, so n[0], the slot of the operation name, stays 0.
  std::vector<int64_t> n(words.size());
  auto need = [&](size_t i, int64_t lo, int64_t hi, const char* what) {
    if (!ParseNumber(words[i], lo, hi, n[i]))
      throw ScriptError(lineNo, std::string("bad ") + what + " '" + words[i] + "'");
  };
  Op op{syntax.kind};
  op.line = lineNo;
  switch (syntax.kind) {
    case OpKind::Pen:
      // The range spans signed and unsigned 32-bit spellings: -2147483643 and 0x80000005 store the
      // same colour.
      need(1, kIntMin, kColorMax, "colour");
      need(2, kIntMin, kIntMax, "width");
      op.color = static_cast<uint32_t>(n[1]);
      op.width = n[2] < 1 ? 1 : static_cast<int32_t>(n[2]);
      break;
    case OpKind::Brush:
      need(1, kIntMin, kColorMax, "colour");
      need(2, 0, 7, "brush style");
      op.color = static_cast<uint32_t>(n[1]);
      op.style = static_cast<int32_t>(n[2]);
      break;
    default:
      for (size_t i = 1; i < words.size(); ++i) need(i, kIntMin, kIntMax, "coordinate");
      // Snap and restore have one word and keep zero coordinates; moveto and lineto fill only the
      // first pair.
      if (words.size() > 1) op.x1 = static_cast<int32_t>(n[1]), op.y1 = static_cast<int32_t>(n[2]);
      if (words.size() > 3) op.x2 = static_cast<int32_t>(n[3]), op.y2 = static_cast<int32_t>(n[4]);
      break;
  }
  return op;
}

}  // namespace

std::vector<Op> ParseScript(const std::string& text) {
  std::vector<Op> ops;
  std::istringstream lines(text);
  std::string line;
  for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // The loop header still advances lineNo here, so messages count blank and comment lines.
    if (words.empty()) continue;
    auto found = SyntaxTable().find(words[0]);
    if (found == SyntaxTable().end()) throw ScriptError(lineNo, "unknown operation '" + words[0] + "'");
    if (static_cast<int>(words.size()) - 1 != found->second.operands)
      throw ScriptError(lineNo, "'" + words[0] + "' takes " +
                                    std::to_string(found->second.operands) + " numbers");
    ops.push_back(ParseOperands(lineNo, found->second, words));
  }
  return ops;
}

}  // namespace gdiref
