/*
 * Ties a TTrackBar model to a horizontal QSlider. Changed and ShowState copy the model into the
 * slider; ValueChangedByUser and mouseReleaseEvent carry the user's input back. The showingModel_
 * flag keeps the first direction from setting off the second.
 */
#include "TrackBarPeer.h"

#include <QMouseEvent>

#include "PeerSupport.h"
#include "QtMouse.h"

namespace ui::qt {

TrackBarPeer::TrackBarPeer(TTrackBar& trackBar, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), trackBar_(&trackBar) {
  setObjectName(QString::fromStdString(trackBar.Name()));
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(1);
  setSingleStep(TTrackBar::LineSize());
  setPageStep(TTrackBar::PageSize());
  setFocusPolicy(Qt::StrongFocus);
  for (Change what : {Change::Bounds, Change::Font, Change::State}) Changed(what);
  connect(this, &QSlider::valueChanged, this, [this](int value) { ValueChangedByUser(value); });
}

void TrackBarPeer::Changed(Change what) {
  if (!trackBar_ || ShowCommonChange(*this, *trackBar_, what)) return;
  if (what == Change::State) ShowState();
}

void TrackBarPeer::ShowState() {
  // setValue emits valueChanged, and so does setRange when it must clamp the old value. Under this
  // flag neither reaches UserSetPosition as if the user had moved the slider.
  showingModel_ = true;
  setRange(trackBar_->Min(), trackBar_->Max());
  setValue(trackBar_->Position());
  showingModel_ = false;
}

void TrackBarPeer::ValueChangedByUser(int value) {
  if (trackBar_ && !showingModel_) trackBar_->UserSetPosition(value);
}

void TrackBarPeer::mouseReleaseEvent(QMouseEvent* event) {
  // The base class ends its drag first, so a value change it emits reaches the model before the
  // mouse-up.
  QSlider::mouseReleaseEvent(event);
  const auto button = ToMouseButton(event->button());
  if (!trackBar_ || !button) return;
  const QPoint p = event->position().toPoint();
  trackBar_->UserMouseUp(*button, ToShiftState(*event), p.x(), p.y());
}

}  // namespace ui::qt
