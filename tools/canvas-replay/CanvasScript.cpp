/*
 * Turns script text into drawing commands, runs them on a canvas and writes a bitmap out as a PPM
 * image. Parse cuts the text into lines and words, and ParseLine checks each line against kSyntax
 * and ParseNumber, so the result is a list of commands or the first error. Execute relies on those
 * checks and passes the arguments straight on. Pen, brush, position and snapshot live in the
 * Scene, so a command's effect depends on the ones run before it.
 */
#include "CanvasScript.h"

#include <array>
#include <charconv>
#include <limits>
#include <ostream>

#include "text/QuotedWord.h"

namespace canvas_script {
namespace {

struct Syntax {
  std::string_view name;
  Op op;
  int operands;
};

// Operand counts may not exceed 4, the size of Command::args, because ParseLine stores one
// argument per operand without a bounds check.
constexpr std::array<Syntax, 9> kSyntax{{
    {"pen", Op::Pen, 2},
    {"brush", Op::Brush, 2},
    {"moveto", Op::MoveTo, 2},
    {"lineto", Op::LineTo, 2},
    {"rect", Op::Rect, 4},
    {"ellipse", Op::Ellipse, 4},
    {"fillrect", Op::FillRect, 4},
    {"snap", Op::Snap, 0},
    {"restore", Op::Restore, 0},
}};

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kUint32Max = std::numeric_limits<std::uint32_t>::max();

// '\n' is absent because Parse has already cut the text there; '\r' counts as space, so lines
// ending in CR LF parse alike.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words are views into line, so they are valid only while the script's text is.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Decimal or 0x hexadecimal, optionally signed, within [lo, hi].
bool ParseNumber(std::string_view word, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  bool negative = false;
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) {
    negative = word[0] == '-';
    word.remove_prefix(1);
  }
  int base = 10;
  // A bare "0x" keeps base 10; from_chars then stops at the x and the word is refused.
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    base = 16;
    word.remove_prefix(2);
  }
  if (word.empty() || word[0] == '-' || word[0] == '+') return false;
  std::uint64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), magnitude, base);
  // The 2^32 cap lets the magnitude be negated in 64 bits without overflow. "-0x80000000" gives
  // 2147483648, then -2147483648, which is a valid coordinate; without the sign it exceeds
  // kInt32Max and is refused.
  if (ec != std::errc() || end != word.data() + word.size() || magnitude > std::uint64_t{1} << 32) return false;
  const auto value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (value < lo || value > hi) return false;
  out = value;
  return true;
}

// Fills command from the words of one line, or returns the error.
std::string ParseLine(const std::vector<std::string_view>& words, Command& command) {
  // words must not be empty; Parse skips blank lines before calling.
  const Syntax* syntax = nullptr;
  for (const Syntax& s : kSyntax) {
    if (s.name == words[0]) syntax = &s;
  }
  if (!syntax) return "unknown operation " + text::QuotedWord(words[0]);
  if (static_cast<int>(words.size()) - 1 != syntax->operands) {
    return text::QuotedWord(words[0]) + " takes " + std::to_string(syntax->operands) + " numbers, not " +
           std::to_string(words.size() - 1);
  }
  command.op = syntax->op;
  for (int i = 0; i < syntax->operands; ++i) {
    const bool settings = syntax->op == Op::Pen || syntax->op == Op::Brush;
    std::int64_t lo = kInt32Min, hi = kInt32Max;
    const char* what = "coordinate";
    if (settings && i == 0) {
      hi = kUint32Max;  // a TColor's bits, system colours written as 0x800000..
      what = "colour";
    } else if (syntax->op == Op::Pen) {
      what = "width";
    } else if (syntax->op == Op::Brush) {
      lo = 0;
      hi = 7;
      what = "brush style (0..7)";
    }
    std::int64_t value = 0;
    const std::string_view word = words[static_cast<std::size_t>(i) + 1];
    if (!ParseNumber(word, lo, hi, value)) return std::string("bad ") + what + " " + text::QuotedWord(word);
    // Keeps the low 32 bits, so a colour above kInt32Max fits the signed field: 0xFFFFFFFF and -1
    // both store -1.
    command.args[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  return {};
}

}  // namespace

ParseResult Parse(std::string_view text) {
  ParseResult result;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    line = line.substr(0, line.find('#'));
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    Command command{};
    command.line = lineNumber;
    if (std::string error = ParseLine(words, command); !error.empty()) {
      result.errorLine = lineNumber;
      result.error = std::move(error);
      // Commands from the earlier lines stay in the result, so callers must test Ok() before
      // running them.
      return result;
    }
    result.commands.push_back(command);
  }
  return result;
}

void Execute(const Command& c, Scene& scene) {
  graphics::TCanvas& canvas = scene.canvas;
  const auto* a = c.args;
  switch (c.op) {
    case Op::Pen:
      canvas.Pen.SetColor(a[0]);
      canvas.Pen.SetWidth(a[1]);
      break;
    case Op::Brush:
      // Colour first: its setter turns a clear brush solid, and the script's style wins.
      canvas.Brush.SetColor(a[0]);
      // The cast relies on ParseLine admitting only 0 to 7 here.
      canvas.Brush.SetStyle(static_cast<graphics::TBrushStyle>(a[1]));
      break;
    case Op::MoveTo: canvas.MoveTo(a[0], a[1]); break;
    case Op::LineTo: canvas.LineTo(a[0], a[1]); break;
    case Op::Rect: canvas.Rectangle(a[0], a[1], a[2], a[3]); break;
    case Op::Ellipse: canvas.Ellipse(a[0], a[1], a[2], a[3]); break;
    case Op::FillRect: canvas.FillRect({a[0], a[1], a[2], a[3]}); break;
    case Op::Snap: scene.snapshot.Assign(scene.picture); break;
    case Op::Restore: canvas.Draw(0, 0, scene.snapshot); break;
  }
}

void Run(std::span<const Command> commands, Scene& scene) {
  for (const Command& c : commands) Execute(c, scene);
}

// The stream must be open in binary mode, or newline translation could alter the pixel bytes.
// Write failures stay in the stream's state for the caller to test.
void WritePpm(std::ostream& out, const graphics::TBitmap& bitmap) {
  const std::int32_t w = bitmap.Width(), h = bitmap.Height();
  out << "P6\n" << w << ' ' << h << "\n255\n";
  std::vector<char> row(static_cast<std::size_t>(w) * 3);
  for (std::int32_t y = 0; y < h; ++y) {
    const graphics::Pixel* p = bitmap.ScanLine(y);
    for (std::int32_t x = 0; x < w; ++x) {
      // Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF8000 becomes the bytes FF
      // 80 00.
      row[static_cast<std::size_t>(x) * 3 + 0] = static_cast<char>((p[x] >> 16) & 0xFF);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>((p[x] >> 8) & 0xFF);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>(p[x] & 0xFF);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
}

}  // namespace canvas_script
