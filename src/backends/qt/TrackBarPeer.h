#pragma once
// A slider: horizontal, ticks below at every value. The raw mouse and keys go to the model,
// which decides how far they move it (a line of 1 for the arrows, a page of 2 for the page
// keys and a left click in the channel, nothing for a middle click or the wheel); the peer
// only finds where a press landed and which value lies under the pointer, and shows the
// model's range and position.
#include <QSlider>
#include <QStyleOptionSlider>

#include "ui/TrackBar.h"

namespace ui::qt {

class TrackBarPeer final : public QSlider, public ControlPeer {
 public:
  TrackBarPeer(TTrackBar& trackBar, QWidget* parent);

  void Changed(Change what) override;
  void ControlDestroyed() override { trackBar_ = nullptr; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void ShowState();
  QStyleOptionSlider StyleOption() const;
  TrackPart PartAt(const QPoint& point) const;
  int ValueAt(const QPoint& point) const;

  TTrackBar* trackBar_;
};

}  // namespace ui::qt
