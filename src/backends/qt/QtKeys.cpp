/*
 * Turns a Qt key event into the model's key number, by offset for letters and digits and by a
 * switch for the rest.
 */
#include "QtKeys.h"

namespace ui::qt {

Key ToKey(const QKeyEvent& event) {
  const int k = event.key();
  // Qt::Key_C lies 2 above Qt::Key_A and so gives 'A' + 2, 'C'.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<Key>('A' + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<Key>('0' + (k - Qt::Key_0));
  switch (k) {
    // Qt reports Shift+Tab as Key_Backtab; both come out as plain Tab.
    case Qt::Key_Tab: case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return key::Return;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    default: return 0;
  }
}

}  // namespace ui::qt
