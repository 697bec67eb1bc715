#include "ImagePeer.h"

#include <algorithm>

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

#include "PeerSupport.h"
#include "RegionUnion.h"
#include "MouseInput.h"

namespace ui::qt {
namespace {

// The picture pixel under the pointer. Qt rounds an event's position within a widget, and on
// the screen, to whole layout pixels; where each is k x k device pixels (a dense screen) the
// position within the window keeps the fraction, and the pixel is the one whose block holds
// the pointer.
QPoint PixelOf(const QMouseEvent& event, const QWidget& widget) {
  const QPointF p = event.scenePosition() - QPointF(widget.mapTo(widget.window(), QPoint(0, 0)));
  return {qFloor(p.x()), qFloor(p.y())};
}

// Qt's raster engine shares a copy of 96 rows or more among its thread pool, whose wake-ups
// cost far more than the pixels of a thin part (milliseconds for the 1-pixel side of an
// outline, measured with latency-bench); bands of fewer rows are copied on this thread.
constexpr int kRowsPerDraw = 64;

constexpr graphics::Pixel kOpaque = 0xFF000000;

// The window's backing store when the painter paints into it (not into a picture of the
// widget taken by render or grab) and the picture's rows can be copied into it as they are:
// an image of 32-bit pixels in which an opaque pixel is 0xFFRRGGBB (X11's store is RGB32,
// Wayland's premultiplied ARGB32), at one device pixel per pixel. Else nullptr.
QImage* SameFormatStore(QWidget& widget, const QPainter& painter) {
  QBackingStore* store = widget.backingStore();
  auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
  if (!image || !painter.paintEngine() || painter.paintEngine()->paintDevice() != image) return nullptr;
  const QImage::Format format = image->format();
  const bool opaqueIsFFRRGGBB = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                                format == QImage::Format_ARGB32_Premultiplied;
  if (!opaqueIsFFRRGGBB || image->devicePixelRatio() != 1.0) return nullptr;
  return image;
}

}  // namespace

ImagePeer::ImagePeer(TImage& image, QWidget* parent) : QWidget(parent), image_(&image) {
  setObjectName(QString::fromStdString(image.Name()));
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);  // moves with no button held reach the model too
  setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent paints every pixel asked for
  ShowBounds(*this, image);
}

void ImagePeer::Changed(Change what) {
  if (image_) ShowCommonChange(*this, *image_, what);
}

// A move of an outline as large as the picture reports some 60 rectangles (those put back and
// those drawn): each update() would grow Qt's dirty region by one, at a cost that grows with it.
void ImagePeer::InvalidateRect(const TRect& r) {
  if (gathering_) {
    gathered_.push_back(ToQRect(r));
  } else {
    update(ToQRect(r));
  }
}

template <class Handle>
void ImagePeer::Gathered(Handle&& handle) {
  struct Hand {
    ImagePeer& peer;
    ~Hand() {
      peer.gathering_ = false;
      if (!peer.gathered_.empty()) peer.update(UnionOf(peer.gathered_));
      peer.gathered_.clear();
    }
  };
  gathering_ = true;
  const Hand over{*this};
  handle();
}

void ImagePeer::SetMouseCapture(bool capture) { capture_.Set(*this, capture); }

// The widget is opaque (no background painted under it): the picture covers what it can and
// the window's colour the rest, as the window would show through.
void ImagePeer::paintEvent(QPaintEvent* event) {
  const graphics::TBitmap* picture = image_ && !image_->Picture().Empty() ? &image_->Picture() : nullptr;
  const QRect pictureArea = picture ? QRect(0, 0, picture->Width(), picture->Height()) : QRect();
  QPainter painter(this);
  for (const QRect& r : event->region() - pictureArea) painter.fillRect(r, palette().window());
  if (!picture) return;
  // The rectangles the canvas reported, not their bounding box: along an outline as large
  // as the picture they are a small part of it. Each is a row copy; through the painter each
  // would cost a call's fixed price many times over the pixels of a thin part.
  const QRegion parts = event->region() & pictureArea;
  if (QImage* store = SameFormatStore(*this, painter)) {
    painter.end();
    CopyRows(*picture, parts, *store, mapTo(window(), QPoint(0, 0)));
    return;
  }
  for (const QRect& r : parts) {
    for (int top = r.top(); top <= r.bottom(); top += kRowsPerDraw) {
      const QRect band(r.left(), top, r.width(), std::min(kRowsPerDraw, r.bottom() + 1 - top));
      QImage opaque(band.size(), QImage::Format_RGB32);
      CopyOpaque(*picture, band, opaque.bits(), opaque.bytesPerLine());
      painter.drawImage(band.topLeft(), opaque);
    }
  }
}

// The window's backing store holds the whole window; the drawing area stands at offset in it.
// Rows are addressed from the first one: QImage::scanLine and TBitmap::ScanLine cost a call
// and a check each, as much as a short row's copy, and an outline's parts are many short rows.
void ImagePeer::CopyRows(const graphics::TBitmap& picture, const QRegion& parts, QImage& store, QPoint offset) {
  const QRect storeArea = store.rect().translated(-offset);
  uchar* const storeBits = store.bits();  // detaches (if ever shared) once, not per row
  const qsizetype storeStride = store.bytesPerLine();
  for (const QRect& part : parts) {
    const QRect r = part & storeArea;
    if (r.isEmpty()) continue;
    uchar* to = storeBits + (r.top() + offset.y()) * storeStride + static_cast<qsizetype>(r.left() + offset.x()) * 4;
    CopyOpaque(picture, r, to, storeStride);
  }
}

// The picture's pixels are 0x00RRGGBB; what the window presents must be 0xFFRRGGBB, opaque:
// a compositor that reads the alpha byte (Wayland's), a screenshot or a grab would take the
// zero for transparent. Qt's own drawImage would copy the zero as it is.
void ImagePeer::CopyOpaque(const graphics::TBitmap& picture, const QRect& r, uchar* to, qsizetype stride) {
  // The picture's width read once: it is a call into the graphics library, which the loop
  // would make for every row (an outline's parts are a thousand short rows).
  const qsizetype pictureStride = picture.Width();
  const graphics::Pixel* from = picture.Bits() + r.top() * pictureStride + r.left();
  const int width = r.width();
  for (int y = r.top(); y <= r.bottom(); ++y, to += stride, from += pictureStride) {
    auto* __restrict row = reinterpret_cast<graphics::Pixel*>(to);
    const graphics::Pixel* __restrict source = from;
    for (int x = 0; x < width; ++x) row[x] = source[x] | kOpaque;
  }
}

void ImagePeer::mousePressEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!image_ || !button) return;
  const QPoint p = PixelOf(*event, *this);
  Gathered([&] { image_->UserMouseDown(*button, ToShiftState(*event), p.x(), p.y()); });
}

void ImagePeer::mouseMoveEvent(QMouseEvent* event) {
  if (!image_) return;
  const QPoint p = PixelOf(*event, *this);
  Gathered([&] { image_->UserMouseMove(ToShiftState(*event), p.x(), p.y(), rect().contains(p)); });
}

void ImagePeer::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!image_ || !button) return;
  const QPoint p = PixelOf(*event, *this);
  Gathered([&] { image_->UserMouseUp(*button, ToShiftState(*event), p.x(), p.y(), rect().contains(p)); });
}

}  // namespace ui::qt
