// The canvas script, read on its own terms: gdi-ref shares no code with the
// canvas it is the reference for.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace gdiref {

enum class OpKind { Pen, Brush, MoveTo, LineTo, Rect, Ellipse, FillRect, Snap, Restore };

struct Op {
  OpKind kind;
  uint32_t color = 0;   // TColor, $00BBGGRR or a system colour (top bit set)
  int32_t width = 1;    // pen width, stored as at least 1
  int32_t style = 0;    // brush style, 0 bsSolid .. 7 bsDiagCross
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int line = 0;  // in the script, for messages
};

struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line) {}
  int line;
};

// Reads a whole script; throws ScriptError for the first bad line.
std::vector<Op> ParseScript(const std::string& text);

}  // namespace gdiref
