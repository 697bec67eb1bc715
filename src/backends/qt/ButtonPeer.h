#pragma once
// A push button: Qt decides what a click is (left press and release over it, or the space
// bar while it has the focus) and the model raises the event.
#include <QPushButton>

#include "ui/Button.h"

namespace ui::qt {

class ButtonPeer final : public QPushButton, public ControlPeer {
 public:
  ButtonPeer(TButton& button, QWidget* parent);

  void Changed(Change what) override;
  void ControlDestroyed() override { button_ = nullptr; }

 private:
  TButton* button_;
};

}  // namespace ui::qt
