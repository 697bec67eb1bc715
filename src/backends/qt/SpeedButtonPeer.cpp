#include "SpeedButtonPeer.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "PeerSupport.h"
#include "MouseInput.h"

namespace ui::qt {

SpeedButtonPeer::SpeedButtonPeer(TSpeedButton& button, QWidget* parent) : QWidget(parent), button_(&button) {
  setObjectName(QString::fromStdString(button.Name()));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);  // the style draws the face lighter under the pointer: repaint on enter and leave
  ShowBounds(*this, button);
  ShowFont(*this, button);
}

void SpeedButtonPeer::Changed(Change what) {
  if (!button_) return;
  if (!ShowCommonChange(*this, *button_, what)) update();
}

// The face only: the button is transparent, so its own colour is never painted and the
// window's background shows around the face.
void SpeedButtonPeer::paintEvent(QPaintEvent*) {
  if (!button_) return;
  QStyleOptionButton option;
  option.initFrom(this);
  option.text = QString::fromStdString(button_->Caption());
  option.state &= ~QStyle::State_HasFocus;
  option.state |= button_->DrawnPressed() ? (QStyle::State_Sunken | QStyle::State_On) : QStyle::State_Raised;
  QStylePainter painter(this);
  painter.drawControl(QStyle::CE_PushButton, option);
}

bool SpeedButtonPeer::Over(const QMouseEvent& event) const { return rect().contains(event.position().toPoint()); }

void SpeedButtonPeer::mousePressEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (button_ && button) button_->UserMouseDown(*button, ToShiftState(*event));
}

void SpeedButtonPeer::mouseMoveEvent(QMouseEvent* event) {
  if (button_ && (event->buttons() & Qt::LeftButton)) button_->UserMouseMove(Over(*event));
}

void SpeedButtonPeer::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (button_ && button) button_->UserMouseUp(*button, Over(*event));
}

void SpeedButtonPeer::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace ui::qt
