/*
 * Translates Qt's mouse events into the model's buttons and shift flags, and manages a widget's
 * explicit mouse grab. The translations keep no state; MouseCapture remembers its own grab, so it
 * releases nothing it did not take.
 */
#include "MouseInput.h"

#include <QApplication>

namespace ui::qt {

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    case Qt::BackButton: return mbExtra1;
    case Qt::ForwardButton: return mbExtra2;
    default: return std::nullopt;
  }
}

TShiftState ToShiftState(const QMouseEvent& event) {
  const Qt::KeyboardModifiers keys = event.modifiers();
  // The state after the event: a left press with Shift gives ssShift | ssLeft, its release only
  // ssShift.
  const Qt::MouseButtons buttons = event.buttons();
  TShiftState shift = 0;
  if (keys & Qt::ShiftModifier) shift |= ssShift;
  if (keys & Qt::AltModifier) shift |= ssAlt;
  if (keys & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  if (event.type() == QEvent::MouseButtonDblClick) shift |= ssDouble;
  return shift;
}

void MouseCapture::Set(QWidget& widget, bool capture) {
  // A request made while a button is held leaves grabbing_ false, so the later release request
  // does nothing.
  if (capture && !grabbing_ && QApplication::mouseButtons() == Qt::NoButton) {
    widget.grabMouse();
    grabbing_ = true;
  } else if (!capture && grabbing_) {
    widget.releaseMouse();
    grabbing_ = false;
  }
}

}  // namespace ui::qt
