#include "PlainWays.h"

#include <QPaintEvent>
#include <QPainter>

namespace latency {

bool PlainPaint::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &area_ || event->type() != QEvent::Paint) return false;
  const QImage view(reinterpret_cast<const uchar*>(picture_.Bits()), picture_.Width(), picture_.Height(),
                    static_cast<qsizetype>(picture_.Width()) * 4, QImage::Format_RGB32);
  QPainter painter(&area_);
  for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) painter.drawImage(r.topLeft(), view, r);
  return true;
}

void InvalidationRecorder::InvalidateRect(const ui::TRect& r) {
  rects.emplace_back(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  peer_.InvalidateRect(r);
}

}  // namespace latency
