#pragma once
// The raw mouse and keys of a push or radio button, handed to its model, which alone decides
// what is a click (ui/ButtonControl.h). The widget's own handlers still run for the pressed
// look of a left press or the space bar, never for a click: no peer listens to `clicked`, and
// no other key reaches the widget (QPushButton would take Return as a default button would,
// QAbstractButton the arrows to move the focus).
#include <QKeyEvent>
#include <QMouseEvent>

#include "QtKeys.h"
#include "MouseInput.h"
#include "ui/ButtonControl.h"

namespace ui::qt {

template <class Widget>
class ButtonInput : public Widget {
 public:
  using Widget::Widget;

 protected:
  virtual ButtonControl* Model() const = 0;

  // A double click's second press comes here too (QWidget's double-click handler).
  void mousePressEvent(QMouseEvent* event) override {
    Widget::mousePressEvent(event);
    if (const auto button = ToMouseButton(event->button()); button && Model()) Model()->UserMouseDown(*button);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    Widget::mouseReleaseEvent(event);
    const bool over = this->rect().contains(event->position().toPoint());
    if (const auto button = ToMouseButton(event->button()); button && Model()) Model()->UserMouseUp(*button, over);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) Widget::keyPressEvent(event);
    if (!event->isAutoRepeat() && Model()) Model()->UserKeyDown(ToKey(*event));
    event->accept();
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Space) Widget::keyReleaseEvent(event);
    if (!event->isAutoRepeat() && Model()) Model()->UserKeyUp(ToKey(*event));
    event->accept();
  }
  void focusOutEvent(QFocusEvent* event) override {
    Widget::focusOutEvent(event);
    if (Model()) Model()->UserFocusLost();
  }
};

}  // namespace ui::qt
