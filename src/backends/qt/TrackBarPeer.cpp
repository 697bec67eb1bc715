/*
 * Puts a model's track bar on screen as a QSlider and feeds the user's input back to it. Presses
 * are turned into a part of the bar and drags into a value, both measured from the style's own
 * groove and thumb rectangles. The mouse and key handlers here never call QSlider's own, so the
 * slider moves only when ShowState() copies the model's range, position and thumb state into it.
 */
#include "TrackBarPeer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include "PeerSupport.h"
#include "MouseInput.h"
#include "QtKeys.h"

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
}

void TrackBarPeer::Changed(Change what) {
  if (!trackBar_ || ShowCommonChange(*this, *trackBar_, what)) return;
  if (what == Change::State) ShowState();
}

void TrackBarPeer::ShowState() {
  // The range goes first because setValue() clamps to it: position 8 set while the maximum is
  // still 5 would show as 5.
  setRange(trackBar_->Min(), trackBar_->Max());
  setValue(trackBar_->Position());
  setSliderDown(trackBar_->ThumbHeld());
}

QStyleOptionSlider TrackBarPeer::StyleOption() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return option;
}

TrackPart TrackBarPeer::PartAt(const QPoint& point) const {
  const QStyleOptionSlider option = StyleOption();
  const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  if (thumb.contains(point)) return TrackPart::Thumb;
  if (!rect().contains(point)) return TrackPart::Elsewhere;
  // A point inside the widget but off the thumb counts as channel, even above or below the groove;
  // the thumb's centre divides the two sides.
  return point.x() < thumb.center().x() ? TrackPart::ChannelBefore : TrackPart::ChannelAfter;
}

int TrackBarPeer::ValueAt(const QPoint& point) const {
  const QStyleOptionSlider option = StyleOption();
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  // The thumb's left edge can travel only the groove less the thumb's own width. With a groove of
  // 110 at x 0, a thumb of 10 and a range of 0 to 10, x 55 becomes 50 of 100, value 5.
  const int span = groove.width() - thumb.width();
  return QStyle::sliderValueFromPosition(minimum(), maximum(), point.x() - groove.x() - thumb.width() / 2, span);
}

void TrackBarPeer::mousePressEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!trackBar_ || !button) return;
  trackBar_->UserMouseDown(*button, PartAt(event->position().toPoint()));
  // Tested again because ControlDestroyed() may clear the pointer during the model's call.
  if (trackBar_) ShowState();
}

void TrackBarPeer::mouseMoveEvent(QMouseEvent* event) {
  if (trackBar_ && trackBar_->ThumbHeld()) trackBar_->UserMouseMove(ValueAt(event->position().toPoint()));
}

void TrackBarPeer::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (!trackBar_ || !button) return;
  const QPoint p = event->position().toPoint();
  trackBar_->UserMouseUp(*button, ToShiftState(*event), p.x(), p.y());
  if (trackBar_) ShowState();
}

void TrackBarPeer::keyPressEvent(QKeyEvent* event) {
  if (trackBar_) trackBar_->UserKeyDown(ToKey(*event));
  // Accepted even when ToKey() gives 0, so the key press does not go on to the parent widget.
  event->accept();
}

void TrackBarPeer::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace ui::qt
