#pragma once
// A tool button: drawn as a raised push button, or pushed in while the model says so; it
// takes no focus and passes every press (a double click's second one with ssDouble), the
// moves with the left button held and every release on to the model, which decides the
// capture, the group and the click.
#include <QWidget>

#include "MouseInput.h"
#include "ui/SpeedButton.h"

namespace ui::qt {

class SpeedButtonPeer final : public QWidget, public ControlPeer {
 public:
  SpeedButtonPeer(TSpeedButton& button, QWidget* parent);

  void Changed(Change what) override;
  void SetMouseCapture(bool capture) override { capture_.Set(*this, capture); }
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
  MouseCapture capture_;
};

}  // namespace ui::qt
