#pragma once
// Qt's mouse buttons and modifiers in the model's terms.
#include <QMouseEvent>

#include <optional>

#include "ui/Types.h"

namespace ui::qt {

// The button that changed in a press or release; nothing for buttons the model has no name for.
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button);

// The modifier keys and the buttons held during the event; ssDouble for the second press of a
// double click.
TShiftState ToShiftState(const QMouseEvent& event);

}  // namespace ui::qt
