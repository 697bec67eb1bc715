#pragma once
// A tool button: drawn as a raised push button, or pushed in while the model says so; it
// takes no focus and passes the left button's press, moves, release and double click on to
// the model, which decides the group and the click.
#include <QWidget>

#include "ui/SpeedButton.h"

namespace ui::qt {

class SpeedButtonPeer final : public QWidget, public ControlPeer {
 public:
  SpeedButtonPeer(TSpeedButton& button, QWidget* parent);

  void Changed(Change what) override;
  void ControlDestroyed() override { button_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool Over(const QMouseEvent& event) const;

  TSpeedButton* button_;
};

}  // namespace ui::qt
