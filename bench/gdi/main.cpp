// gdi-bench [ROUNDS]: each shape of the graphics benchmark drawn by our canvas on a picture
// and by GDI on a top-down 32-bit DIB section of the same size in a memory DC, with the same
// pen and brush, in turns within this one run; prints the best time per shape of each side
// and their ratio. Where the canvas is exactly GDI's pixels, this is what they cost.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "SamplePicture.h"
#include "ShapeCases.h"
#include "graphics/Canvas.h"

namespace {

using namespace graphics;
using bench::Shape;
using bench::ShapeCase;

using bench::kPictureHeight, bench::kPictureWidth;
using bench::kBrushColor, bench::kPenColor;  // a TColor below the system colours is a COLORREF

// A memory DC over a DIB section, with the case's pen and brush selected.
class GdiSurface {
 public:
  explicit GdiSurface(const ShapeCase& c) : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kPictureWidth;
    info.bmiHeader.biHeight = -kPictureHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc_ || !bitmap_) {
      std::fprintf(stderr, "gdi-bench: no DIB section\n");
      std::exit(1);
    }
    oldBitmap_ = SelectObject(dc_, bitmap_);
    SetBkMode(dc_, TRANSPARENT);  // hatches leave their background alone, as the canvas's do
    if (c.penWidth <= 1) {
      pen_ = CreatePen(PS_SOLID, 0, kPenColor);
    } else {
      const LOGBRUSH solid{BS_SOLID, kPenColor, 0};
      pen_ = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, static_cast<DWORD>(c.penWidth),
                          &solid, 0, nullptr);
    }
    brush_ = c.brush == bsSolid ? CreateSolidBrush(kBrushColor) : CreateHatchBrush(c.brush - bsHorizontal, kBrushColor);
    oldPen_ = SelectObject(dc_, pen_);
    oldBrush_ = SelectObject(dc_, brush_);
  }
  ~GdiSurface() {
    SelectObject(dc_, oldPen_);
    SelectObject(dc_, oldBrush_);
    SelectObject(dc_, oldBitmap_);
    DeleteObject(pen_);
    DeleteObject(brush_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  void Draw(const ShapeCase& c) {
    const TRect& b = c.box;
    switch (c.shape) {
      case Shape::Line:
        MoveToEx(dc_, b.Left, b.Top, nullptr);
        LineTo(dc_, b.Right, b.Bottom);
        break;
      case Shape::Rectangle: Rectangle(dc_, b.Left, b.Top, b.Right, b.Bottom); break;
      case Shape::Ellipse: Ellipse(dc_, b.Left, b.Top, b.Right, b.Bottom); break;
      case Shape::FillRect: {
        const RECT r{b.Left, b.Top, b.Right, b.Bottom};
        FillRect(dc_, &r, brush_);
        break;
      }
    }
    GdiFlush();
  }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HPEN pen_ = nullptr;
  HBRUSH brush_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr, oldPen_ = nullptr, oldBrush_ = nullptr;
};

// Nanoseconds per call of draw, over enough calls to take some milliseconds. The performance
// counter: the C++ clocks of this runtime tick in milliseconds.
double NanosPerCall(const std::function<void()>& draw, int calls) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < calls; ++i) draw();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1e9 / static_cast<double>(frequency.QuadPart) / calls;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  std::printf("our canvas against GDI, the best of %d rounds in turn\n", rounds);
  std::printf("%-26s %10s %10s %8s  %s\n", "op", "ours_ns", "gdi_ns", "ratio", "goal");
  for (const ShapeCase& c : bench::kShapeCases) {
    TBitmap picture(kPictureWidth, kPictureHeight);
    TCanvas canvas(picture);
    bench::SetUpCanvas(canvas, c);
    GdiSurface gdi(c);
    volatile std::int32_t sink = 0;
    const auto ours = [&] { sink = bench::DrawOurs(canvas, c).Right; };
    const auto theirs = [&] { gdi.Draw(c); };
    // Calls per round: about 2 ms of our side, found once.
    const int calls = std::max(1, static_cast<int>(2e6 / std::max(1.0, NanosPerCall(ours, 20))));
    double best = 1e300, bestGdi = 1e300;
    for (int round = 0; round < rounds; ++round) {
      best = std::min(best, NanosPerCall(ours, calls));
      bestGdi = std::min(bestGdi, NanosPerCall(theirs, calls));
    }
    const bool rectangle = std::string_view(c.name) == "rect_solid_pen1" || std::string_view(c.name) == "rect_solid_pen5";
    std::printf("%-26s %10.1f %10.1f %8.3f  %s\n", c.name, best, bestGdi, best / bestGdi, rectangle ? "<= 0.8" : "<= 1");
  }
  return 0;
}
