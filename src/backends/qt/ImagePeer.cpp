#include "ImagePeer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "PeerSupport.h"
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

}  // namespace

ImagePeer::ImagePeer(TImage& image, QWidget* parent) : QWidget(parent), image_(&image) {
  setObjectName(QString::fromStdString(image.Name()));
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);  // moves with no button held reach the model too
  ShowBounds(*this, image);
}

void ImagePeer::Changed(Change what) {
  if (image_) ShowCommonChange(*this, *image_, what);
}

void ImagePeer::InvalidateRect(const TRect& r) {
  update(ToQRect(r));
}

void ImagePeer::SetMouseCapture(bool capture) { capture_.Set(*this, capture); }

void ImagePeer::paintEvent(QPaintEvent* event) {
  if (!image_ || image_->Picture().Empty()) return;
  const graphics::TBitmap& picture = image_->Picture();
  const QRect dirty = event->rect() & QRect(0, 0, picture.Width(), picture.Height());
  if (dirty.isEmpty()) return;
  QPainter painter(this);
  painter.drawImage(dirty.topLeft(), ViewOf(picture), dirty);
}

void ImagePeer::mousePressEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!image_ || !button) return;
  const QPoint p = PixelOf(*event);
  image_->UserMouseDown(*button, ToShiftState(*event), p.x(), p.y());
}

void ImagePeer::mouseMoveEvent(QMouseEvent* event) {
  if (!image_) return;
  const QPoint p = PixelOf(*event);
  image_->UserMouseMove(ToShiftState(*event), p.x(), p.y(), rect().contains(p));
}

void ImagePeer::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!image_ || !button) return;
  const QPoint p = PixelOf(*event);
  image_->UserMouseUp(*button, ToShiftState(*event), p.x(), p.y(), rect().contains(p));
}

}  // namespace ui::qt
