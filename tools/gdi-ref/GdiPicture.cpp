/*
 * Draws operations with Windows GDI into a bitmap whose pixels the program can read directly.
 * apply carries out one operation through draw and, where ReachOf gives a limit, compares copies
 * of the picture from before and after to find changes outside it. Pen, brush, current position
 * and snapshot persist between operations, so their order matters. The object owns its device
 * context, bitmaps, pen and brush until the destructor frees them.
 */
#include "GdiPicture.h"

#include "StrayPixels.h"

#include <cstring>
#include <optional>
#include <stdexcept>

namespace gdiref {
namespace {

// A TColor with the top bit set names a system colour by its low byte; 31 is read as 15.
COLORREF ResolveColor(uint32_t color) {
  if (color & 0x80000000u) {
    int index = static_cast<int>(color & 0xFF);
    return GetSysColor(index == 31 ? 15 : index);
  }
  return color & 0x00FFFFFFu;
}

HPEN MakePen(COLORREF color, int width) {
  // Zero and negative widths also give the cosmetic pen, whose width of 0 GDI draws one pixel
  // wide.
  if (width <= 1) {
    LOGPEN cosmetic{PS_SOLID, {0, 0}, color};
    return CreatePenIndirect(&cosmetic);
  }
  LOGBRUSH solid{BS_SOLID, color, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                      static_cast<DWORD>(width), &solid, 0, nullptr);
}

HBRUSH MakeBrush(COLORREF color, int style) {
  constexpr int kClear = 1;
  if (style == 0) return CreateSolidBrush(color);
  if (style == kClear) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  // Styles 2 to 7 become GDI's hatch numbers 0 (HS_HORIZONTAL) to 5 (HS_DIAGCROSS).
  return CreateHatchBrush(style - 2, color);
}

}  // namespace

// The caller owns the bitmap; bits points into it and is valid only until the bitmap is deleted.
GdiPicture::Surface GdiPicture::CreateSurface() {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;  // negative: top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  Surface s;
  void* bits = nullptr;
  s.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!s.bitmap) throw std::runtime_error("CreateDIBSection failed");
  s.bits = static_cast<uint32_t*>(bits);
  std::memset(s.bits, 0, sizeof(uint32_t) * kWidth * kHeight);
  return s;
}

GdiPicture::GdiPicture() : dc_(CreateCompatibleDC(nullptr)), picture_(CreateSurface()) {
  if (!dc_) throw std::runtime_error("CreateCompatibleDC failed");
  originalBitmap_ = SelectObject(dc_, picture_.bitmap);
  // Leaves the gaps between hatch lines unpainted instead of filling them with the background
  // colour.
  SetBkMode(dc_, TRANSPARENT);
  originalPen_ = GetCurrentObject(dc_, OBJ_PEN);
  originalBrush_ = GetCurrentObject(dc_, OBJ_BRUSH);
  SelectPen(0x000000, 1);
  SelectBrush(0xFFFFFF, 0);
  MoveToEx(dc_, 0, 0, nullptr);
}

GdiPicture::~GdiPicture() {
  // A pen or brush must not be deleted while a device context has it selected, so the originals go
  // back first.
  SelectObject(dc_, originalPen_);
  SelectObject(dc_, originalBrush_);
  SelectObject(dc_, originalBitmap_);
  DeleteObject(pen_);
  DeleteObject(brush_);
  DeleteObject(picture_.bitmap);
  if (snapshot_.bitmap) DeleteObject(snapshot_.bitmap);
  DeleteDC(dc_);
}

void GdiPicture::SelectPen(uint32_t color, int width) {
  penWidth_ = width;
  HPEN pen = MakePen(ResolveColor(color), width);
  // The new pen is selected before the old one is deleted, because the device context uses the old
  // one until then.
  SelectObject(dc_, pen);
  if (pen_) DeleteObject(pen_);
  pen_ = pen;
}

void GdiPicture::SelectBrush(uint32_t color, int style) {
  HBRUSH brush = MakeBrush(ResolveColor(color), style);
  SelectObject(dc_, brush);
  if (brush_) DeleteObject(brush_);  // deleting a stock object is a harmless no-op
  brush_ = brush;
}

void GdiPicture::TakeSnapshot() {
  if (!snapshot_.bitmap) snapshot_ = CreateSurface();
  HDC snapDc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(snapDc, snapshot_.bitmap);
  BitBlt(snapDc, 0, 0, kWidth, kHeight, dc_, 0, 0, SRCCOPY);
  // A bitmap can be selected into only one device context at a time, so this frees it for the next
  // snapshot or restore.
  SelectObject(snapDc, old);
  DeleteDC(snapDc);
}

void GdiPicture::DrawSnapshot() {
  if (!snapshot_.bitmap) return;  // nothing taken yet: an empty picture draws nothing
  HDC snapDc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(snapDc, snapshot_.bitmap);
  BitBlt(dc_, 0, 0, kWidth, kHeight, snapDc, 0, 0, SRCCOPY);
  SelectObject(snapDc, old);
  DeleteDC(snapDc);
}

bool GdiPicture::apply(const Op& op) {
  POINT pen{};
  // Read before drawing, because LineTo moves the current position.
  GetCurrentPositionEx(dc_, &pen);
  std::optional<Reach> reach = ReachOf(op, pen.x, pen.y, penWidth_);
  if (!reach) {
    draw(op);
    return true;
  }
  std::vector<uint32_t> before = pixels();
  draw(op);
  return !ChangedOutside(before, pixels(), kWidth, *reach);
}

void GdiPicture::draw(const Op& op) {
  switch (op.kind) {
    case OpKind::Pen: SelectPen(op.color, op.width); break;
    case OpKind::Brush: SelectBrush(op.color, op.style); break;
    case OpKind::MoveTo: MoveToEx(dc_, op.x1, op.y1, nullptr); break;
    case OpKind::LineTo: LineTo(dc_, op.x1, op.y1); break;
    case OpKind::Rect: Rectangle(dc_, op.x1, op.y1, op.x2, op.y2); break;
    case OpKind::Ellipse: Ellipse(dc_, op.x1, op.y1, op.x2, op.y2); break;
    case OpKind::FillRect: {
      RECT r{op.x1, op.y1, op.x2, op.y2};
      // Paints with the brush passed in, without an outline, and leaves out the right and bottom
      // edges.
      FillRect(dc_, &r, brush_);
      break;
    }
    case OpKind::Snap: TakeSnapshot(); break;
    case OpKind::Restore: DrawSnapshot(); break;
  }
}

std::vector<uint32_t> GdiPicture::pixels() const {
  // GDI may batch drawing calls; without the flush the bits could lack the latest ones.
  GdiFlush();
  return {picture_.bits, picture_.bits + kWidth * kHeight};
}

}  // namespace gdiref
