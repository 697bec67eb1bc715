#pragma once
// The drawing area: shows the picture unscaled at its top-left corner, repaints only the
// rectangles the canvas reports, and hands every press, move and release to the model with
// the position relative to the area and whether the pointer is over it.
#include <QWidget>

#include <vector>

#include "MouseInput.h"
#include "ui/Image.h"

namespace ui::qt {

class ImagePeer final : public QWidget, public ControlPeer {
 public:
  ImagePeer(TImage& image, QWidget* parent);

  void Changed(Change what) override;
  void InvalidateRect(const TRect& r) override;
  void SetMouseCapture(bool capture) override;
  void ControlDestroyed() override { image_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  static void CopyRows(const graphics::TBitmap& picture, const QRegion& parts, QImage& store, QPoint offset);
  // The rectangle r of the picture, opaque, into rows of stride bytes from to.
  static void CopyOpaque(const graphics::TBitmap& picture, const QRect& r, uchar* to, qsizetype stride);
  // Runs the model's handling of one input; the rectangles it reports reach Qt at the end, as
  // one region.
  template <class Handle>
  void Gathered(Handle&& handle);

  TImage* image_;
  bool gathering_ = false;
  std::vector<QRect> gathered_;
  MouseCapture capture_;
};

}  // namespace ui::qt
