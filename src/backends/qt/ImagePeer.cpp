#include "ImagePeer.h"

#include <algorithm>
#include <cstring>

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

QPoint PixelOf(const QMouseEvent& event) {
  const QPointF p = event.position();
  return {qFloor(p.x()), qFloor(p.y())};
}

// The picture's pixels as an image, without copying them: 0x00RRGGBB rows of width * 4
// bytes are exactly Format_RGB32.
QImage ViewOf(const graphics::TBitmap& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                static_cast<qsizetype>(picture.Width()) * 4, QImage::Format_RGB32);
}

// Qt's raster engine shares a copy of 96 rows or more among its thread pool, whose wake-ups
// cost far more than the pixels of a thin part (milliseconds for the 1-pixel side of an
// outline, measured with latency-bench); bands of fewer rows are copied on this thread.
constexpr int kRowsPerDraw = 64;

// The window's backing store when the painter paints into it (not into a picture of the
// widget taken by render or grab) and the picture's rows can be copied into it as they are:
// an image of the same pixel format at one device pixel per pixel. Else nullptr.
QImage* SameFormatStore(QWidget& widget, const QPainter& painter) {
  QBackingStore* store = widget.backingStore();
  auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
  if (!image || !painter.paintEngine() || painter.paintEngine()->paintDevice() != image) return nullptr;
  if (image->format() != QImage::Format_RGB32 || image->devicePixelRatio() != 1.0) return nullptr;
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
  const QImage view = ViewOf(*picture);
  for (const QRect& r : parts) {
    for (int top = r.top(); top <= r.bottom(); top += kRowsPerDraw) {
      const QRect band(r.left(), top, r.width(), std::min(kRowsPerDraw, r.bottom() + 1 - top));
      painter.drawImage(band.topLeft(), view, band);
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
  const graphics::Pixel* const pictureBits = picture.Bits();
  const qsizetype pictureStride = picture.Width();
  for (const QRect& part : parts) {
    const QRect r = part & storeArea;
    if (r.isEmpty()) continue;
    uchar* to = storeBits + (r.top() + offset.y()) * storeStride + static_cast<qsizetype>(r.left() + offset.x()) * 4;
    const graphics::Pixel* from = pictureBits + r.top() * pictureStride + r.left();
    const auto bytes = static_cast<std::size_t>(r.width()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y, to += storeStride, from += pictureStride) std::memcpy(to, from, bytes);
  }
}

void ImagePeer::mousePressEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!image_ || !button) return;
  const QPoint p = PixelOf(*event);
  Gathered([&] { image_->UserMouseDown(*button, ToShiftState(*event), p.x(), p.y()); });
}

void ImagePeer::mouseMoveEvent(QMouseEvent* event) {
  if (!image_) return;
  const QPoint p = PixelOf(*event);
  Gathered([&] { image_->UserMouseMove(ToShiftState(*event), p.x(), p.y(), rect().contains(p)); });
}

void ImagePeer::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!image_ || !button) return;
  const QPoint p = PixelOf(*event);
  Gathered([&] { image_->UserMouseUp(*button, ToShiftState(*event), p.x(), p.y(), rect().contains(p)); });
}

}  // namespace ui::qt
