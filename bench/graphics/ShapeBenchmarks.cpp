// Each drawing operation of our canvas against QPainter doing the same work in the same run.
#include <QImage>
#include <QPainter>
#include <string>

#include "Benchmarks.h"
#include "SamplePicture.h"
#include "ShapeCases.h"
#include "graphics/Canvas.h"

namespace bench {
namespace {

using namespace graphics;

// Picture, canvas, pen and brush are set up before the loop, so only the drawing is timed. Each
// iteration draws over the result of the one before.
void MeasureOurs(benchmark::State& state, const ShapeCase& c) {
  TBitmap picture(kPictureWidth, kPictureHeight);
  TCanvas canvas(picture);
  SetUpCanvas(canvas, c);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawOurs(canvas, c));
    benchmark::ClobberMemory();
  }
}

// This fromRgb overload ignores the alpha bits of the pixel and gives an opaque colour.
QColor ToQColor(TColor c) { return QColor::fromRgb(ColorToPixel(c)); }

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style) {
  switch (style) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

// Widths of 1 and below all become a one-pixel pen. Wider pens name round caps and joins because
// QPen's defaults are square caps and bevel joins.
QPen ToQPen(std::int32_t width) {
  if (width <= 1) return QPen(ToQColor(kPenColor), 1);
  return QPen(ToQColor(kPenColor), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// QPainter's outlined rectangle covers width + 1 pixels: one less gives GDI's extent.
QRect OutlineBox(const TRect& b) { return QRect(b.Left, b.Top, b.Right - b.Left - 1, b.Bottom - b.Top - 1); }

// Pen and brush must already be set on the painter; brush is passed as well because fillRect uses
// neither of them.
void DrawQt(QPainter& painter, const ShapeCase& c, const QBrush& brush) {
  const TRect& b = c.box;
  switch (c.shape) {
    case Shape::Line: painter.drawLine(b.Left, b.Top, b.Right, b.Bottom); return;
    // The 300 by 200 box becomes a QRect of 299 by 199, whose one-pixel outline covers 300 by 200
    // again.
    case Shape::Rectangle: painter.drawRect(OutlineBox(b)); return;
    case Shape::Ellipse: painter.drawEllipse(OutlineBox(b)); return;
    case Shape::FillRect: painter.fillRect(QRect(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top), brush); return;
  }
}

void MeasureQt(benchmark::State& state, const ShapeCase& c) {
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  // A new QImage has uninitialised pixels, so it is filled before use.
  image.fill(Qt::black);
  // Declared after image so that it is destroyed first: a painter must not outlive the device it
  // paints on.
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(ToQPen(c.penWidth));
  const QBrush brush(ToQColor(kBrushColor), ToQtBrushStyle(c.brush));
  painter.setBrush(brush);
  for (auto _ : state) {
    DrawQt(painter, c, brush);
    // constBits does not detach the image, whereas bits could add a deep copy to the measured
    // time.
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}

}  // namespace

std::vector<Comparison> RegisterShapeBenchmarks() {
  std::vector<Comparison> rows;
  for (const ShapeCase& c : kShapeCases) {
    const std::string ours = std::string("shape/") + c.name + "/ours";
    const std::string qt = std::string("shape/") + c.name + "/qt";
    MeasureSideBySide(benchmark::RegisterBenchmark(ours.c_str(), MeasureOurs, c));
    MeasureSideBySide(benchmark::RegisterBenchmark(qt.c_str(), MeasureQt, c));
    // Where QPainter is strongest (solid ellipses, whole-picture fills) the goal is to stay clearly ahead.
    const std::string name = c.name;
    const char* goal = name == "ellipse_solid_pen1" ? "<= 0.7" : name == "fillrect_solid_full" ? "<= 0.95" : "<= 1";
    rows.push_back({c.name, ours, qt, "qt", goal});
  }
  for (const ShapeCase& c : kWideEllipseCases) {
    const std::string ours = std::string("shape/") + c.name + "/ours";
    const std::string qt = std::string("shape/") + c.name + "/qt";
    MeasureSideBySide(benchmark::RegisterBenchmark(ours.c_str(), MeasureOurs, c));
    MeasureSideBySide(benchmark::RegisterBenchmark(qt.c_str(), MeasureQt, c));
    rows.push_back({c.name, ours, qt, "qt", "<= 0.8"});
  }
  const std::string fullFill = "shape/fillrect_solid_full/ours";
  for (const ShapeCase& c : kHugeCases) {
    const std::string ours = std::string("shape/") + c.name + "/ours";
    MeasureSideBySide(benchmark::RegisterBenchmark(ours.c_str(), MeasureOurs, c));
    // A wide line near the 32-bit limit paints little more than a wide line in the picture; a
    // huge hatched ellipse with a wide pen, little more than its hatch over the picture.
    const bool bounded = c.shape == Shape::Line || std::string(c.name) == "huge_ellipse_diagcross_pen50";
    rows.push_back({c.name, ours, fullFill, "our full-picture fill", bounded ? "<= 2" : "a few"});
  }
  return rows;
}

}  // namespace bench
