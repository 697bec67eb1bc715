#include "TrackBarPeer.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "PeerSupport.h"
#include "MouseInput.h"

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
  showingModel_ = true;
  setRange(trackBar_->Min(), trackBar_->Max());
  setValue(trackBar_->Position());
  showingModel_ = false;
}

void TrackBarPeer::ValueChangedByUser(int value) {
  if (trackBar_ && !showingModel_) trackBar_->UserSetPosition(value);
}

void TrackBarPeer::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  const auto button = ToMouseButton(event->button());
  if (!trackBar_ || !button) return;
  const QPoint p = event->position().toPoint();
  trackBar_->UserMouseUp(*button, ToShiftState(*event), p.x(), p.y());
}

// As on a native horizontal trackbar, Up and Page Up move towards the minimum, Down and Page
// Down towards the maximum; the other keys keep Qt's meaning.
void TrackBarPeer::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
    case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
    case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
    default: QSlider::keyPressEvent(event); return;
  }
  event->accept();
}

}  // namespace ui::qt
