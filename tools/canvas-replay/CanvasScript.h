#pragma once
// Canvas scripts: one drawing operation per line, run on a TCanvas. Shared by the
// canvas-replay tool and its fuzz target.
//
//   pen COLOR WIDTH          brush COLOR STYLE (0..7, bsSolid..bsDiagCross)
//   moveto X Y               lineto X Y
//   rect X1 Y1 X2 Y2         ellipse X1 Y1 X2 Y2        fillrect X1 Y1 X2 Y2
//   snap                     (the snapshot takes a copy of the picture)
//   restore                  (draws the snapshot at (0, 0))
//
// Numbers are decimal or 0x hexadecimal, optionally signed; coordinates and widths are
// 32-bit integers, a COLOR any 32-bit pattern (a TColor). '#' starts a comment.
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"

namespace canvas_script {

constexpr std::int32_t kPictureWidth = 608;
constexpr std::int32_t kPictureHeight = 496;

enum class Op { Pen, Brush, MoveTo, LineTo, Rect, Ellipse, FillRect, Snap, Restore };

struct Command {
  Op op;
  std::int32_t args[4] = {};
  int line = 0;
};

struct ParseResult {
  std::vector<Command> commands;
  int errorLine = 0;  // 0: no error
  std::string error;
  bool Ok() const { return errorLine == 0; }
};

// Stops at the first bad line.
ParseResult Parse(std::string_view text);

// The state a script draws with: the picture's canvas and the snapshot bitmap. The picture
// is the drawing area's size unless another is given.
struct Scene {
  Scene() : Scene(kPictureWidth, kPictureHeight) {}
  Scene(std::int32_t width, std::int32_t height) : picture(width, height) {}

  graphics::TBitmap picture;
  graphics::TBitmap snapshot;
  graphics::TCanvas canvas{picture};
};

void Execute(const Command& command, Scene& scene);
void Run(std::span<const Command> commands, Scene& scene);

// Binary PPM (P6) of a bitmap.
void WritePpm(std::ostream& out, const graphics::TBitmap& bitmap);

}  // namespace canvas_script
