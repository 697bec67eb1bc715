#pragma once
// The drawing operations measured on both sides: the same shape, pen and brush, drawn by our
// canvas on a TBitmap and by the peer (QPainter, aliased, on a QImage of the same size and layout;
// GDI on a DIB section in gdi-bench).
#include <array>
#include <cstdint>

#include "graphics/Canvas.h"
#include "graphics/PenBrush.h"
#include "graphics/Rect.h"

namespace bench {

enum class Shape { Line, Rectangle, Ellipse, FillRect };

struct ShapeCase {
  const char* name;
  Shape shape;
  std::int32_t penWidth;
  graphics::TBrushStyle brush;
  graphics::TRect box;  // a line runs from (Left, Top) to (Right, Bottom)
};

using graphics::bsClear, graphics::bsDiagCross, graphics::bsHorizontal, graphics::bsSolid;

constexpr graphics::TRect kFullPicture{0, 0, 608, 496};
constexpr graphics::TRect kLongDiagonal{0, 0, 607, 495};
constexpr graphics::TRect kWideStroke{40, 40, 560, 450};
constexpr graphics::TRect kShapeBox{150, 150, 450, 350};  // 300 by 200

inline constexpr std::array kShapeCases{
    ShapeCase{"line_1px", Shape::Line, 1, bsSolid, kLongDiagonal},
    ShapeCase{"line_50px_round", Shape::Line, 50, bsSolid, kWideStroke},
    ShapeCase{"rect_solid_pen1", Shape::Rectangle, 1, bsSolid, kShapeBox},
    ShapeCase{"rect_solid_pen5", Shape::Rectangle, 5, bsSolid, kShapeBox},
    ShapeCase{"rect_horizontal_pen1", Shape::Rectangle, 1, bsHorizontal, kShapeBox},
    ShapeCase{"rect_diagcross_pen1", Shape::Rectangle, 1, bsDiagCross, kShapeBox},
    ShapeCase{"rect_diagcross_pen5", Shape::Rectangle, 5, bsDiagCross, kShapeBox},
    ShapeCase{"ellipse_solid_pen1", Shape::Ellipse, 1, bsSolid, kShapeBox},
    ShapeCase{"ellipse_solid_pen5", Shape::Ellipse, 5, bsSolid, kShapeBox},
    ShapeCase{"ellipse_horizontal_pen1", Shape::Ellipse, 1, bsHorizontal, kShapeBox},
    ShapeCase{"ellipse_diagcross_pen1", Shape::Ellipse, 1, bsDiagCross, kShapeBox},
    ShapeCase{"ellipse_diagcross_pen5", Shape::Ellipse, 5, bsDiagCross, kShapeBox},
    ShapeCase{"fillrect_solid_full", Shape::FillRect, 1, bsSolid, kFullPicture},
    ShapeCase{"fillrect_horizontal_full", Shape::FillRect, 1, bsHorizontal, kFullPicture},
    ShapeCase{"fillrect_diagcross_full", Shape::FillRect, 1, bsDiagCross, kFullPicture},
};

// Wide-pen ellipse outlines, the pen's cover being their main cost: pens 5, 20 and 50 on circles
// 100, 300 and 600 pixels across, centred on the picture (the largest one cut at top and
// bottom), with a clear and a solid brush.
constexpr graphics::TRect Centred(std::int32_t size) {
  return {304 - size / 2, 248 - size / 2, 304 - size / 2 + size, 248 - size / 2 + size};
}
#define KRESBAR_WIDE_ELLIPSES(pen)                                                              \
  ShapeCase{"ellipse_clear_pen" #pen "_100", Shape::Ellipse, pen, bsClear, Centred(100)},      \
      ShapeCase{"ellipse_clear_pen" #pen "_300", Shape::Ellipse, pen, bsClear, Centred(300)},  \
      ShapeCase{"ellipse_clear_pen" #pen "_600", Shape::Ellipse, pen, bsClear, Centred(600)},  \
      ShapeCase{"ellipse_solid_pen" #pen "_100", Shape::Ellipse, pen, bsSolid, Centred(100)},  \
      ShapeCase{"ellipse_solid_pen" #pen "_300", Shape::Ellipse, pen, bsSolid, Centred(300)},  \
      ShapeCase{"ellipse_solid_pen" #pen "_600", Shape::Ellipse, pen, bsSolid, Centred(600)}
inline constexpr std::array kWideEllipseCases{KRESBAR_WIDE_ELLIPSES(5), KRESBAR_WIDE_ELLIPSES(20),
                                              KRESBAR_WIDE_ELLIPSES(50)};
#undef KRESBAR_WIDE_ELLIPSES

// Shapes far larger than the picture whose edges still cross it: their cost is measured against
// a full-picture fill, since no operation should cost more than a few times the picture.
constexpr std::int32_t kFar = 2000000000;
inline constexpr std::array kHugeCases{
    ShapeCase{"huge_line_50px", Shape::Line, 50, bsSolid, {-kFar, -kFar + 7, kFar, kFar - 3}},
    ShapeCase{"huge_rect_diagcross_pen50", Shape::Rectangle, 50, bsDiagCross, {-kFar, 200, kFar, kFar}},
    ShapeCase{"huge_ellipse_solid_pen1", Shape::Ellipse, 1, bsSolid, {-kFar / 2, 100, kFar / 2, kFar}},
    ShapeCase{"huge_ellipse_diagcross_pen50", Shape::Ellipse, 50, bsDiagCross, {-kFar / 2, 100, kFar / 2, kFar}},
};

// The pen and brush of every case: colours that a pattern shows with on black.
constexpr graphics::TColor kPenColor = graphics::clNavy;
constexpr graphics::TColor kBrushColor = graphics::clRed;

// Gives canvas the case's pen and brush.
inline void SetUpCanvas(graphics::TCanvas& canvas, const ShapeCase& c) {
  canvas.Pen.SetColor(kPenColor);
  canvas.Pen.SetWidth(c.penWidth);
  canvas.Brush.SetColor(kBrushColor);
  canvas.Brush.SetStyle(c.brush);
}

// Draws the case's shape with our canvas; returns what the canvas reports changed.
inline graphics::TRect DrawOurs(graphics::TCanvas& canvas, const ShapeCase& c) {
  const graphics::TRect& b = c.box;
  switch (c.shape) {
    case Shape::Line:
      canvas.MoveTo(b.Left, b.Top);
      return canvas.LineTo(b.Right, b.Bottom);
    case Shape::Rectangle: return canvas.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
    case Shape::Ellipse: return canvas.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
    case Shape::FillRect: return canvas.FillRect(b);
  }
  return {};
}

}  // namespace bench
