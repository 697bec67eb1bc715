#pragma once
// Qt's keys in the model's terms (ui/Keys.h).
#include <QKeyEvent>

#include "ui/Keys.h"

namespace ui::qt {

// The key of a press or release; 0 for keys the model has no number for.
Key ToKey(const QKeyEvent& event);

}  // namespace ui::qt
