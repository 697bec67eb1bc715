#pragma once
// Qt's mouse buttons and modifiers in the model's terms.
#include <QMouseEvent>
#include <QWidget>

#include <optional>

#include "ui/Types.h"

namespace ui::qt {

// The button that changed in a press or release; nothing for buttons the model has no name for.
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button);

// The modifier keys and the buttons held during the event; ssDouble for the second press of a
// double click.
TShiftState ToShiftState(const QMouseEvent& event);

// The mouse capture a model asks its peer for. While a button is held Qt sends every mouse
// event to the widget pressed on, wherever the pointer goes, which is the capture a model
// asks for at a press; only a capture asked for with no button held needs an explicit grab.
class MouseCapture {
 public:
  void Set(QWidget& widget, bool capture);

 private:
  bool grabbing_ = false;  // an explicit grab of ours is active
};

}  // namespace ui::qt
