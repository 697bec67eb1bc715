#pragma once
// The drawing area's two hand-made paths set against the plain way of doing the same with Qt,
// for the rows of latency-bench: its paint (the picture's rows copied, opaque, into the
// window's backing store) against QPainter::drawImage per rectangle, and its region (the
// rectangles a move reports joined by UnionOf, handed over in one update) against one
// QWidget::update per rectangle, Qt's own region.
#include <QObject>
#include <QRect>
#include <QWidget>

#include <vector>

#include "graphics/Bitmap.h"
#include "ui/Peer.h"

namespace latency {

// Paints the drawing area the plain way and keeps its own paint from running, while installed
// as the area's event filter.
class PlainPaint final : public QObject {
 public:
  PlainPaint(QWidget& area, const graphics::TBitmap& picture) : area_(area), picture_(picture) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& area_;
  const graphics::TBitmap& picture_;
};

// Stands between the drawing area's model and its peer and notes the rectangles reported.
class InvalidationRecorder final : public ui::ControlPeer {
 public:
  explicit InvalidationRecorder(ui::ControlPeer& peer) : peer_(peer) {}

  void Changed(ui::Change what) override { peer_.Changed(what); }
  void InvalidateRect(const ui::TRect& r) override;
  void SetMouseCapture(bool capture) override { peer_.SetMouseCapture(capture); }
  void TakeFocus() override { peer_.TakeFocus(); }
  ui::ControlPeer& Peer() const { return peer_; }

  std::vector<QRect> rects;

 private:
  ui::ControlPeer& peer_;
};

}  // namespace latency
