#pragma once
// A push button: the raw mouse and keys go to the model (ButtonInput.h), which raises the
// click; it is never a default button.
#include <QPushButton>

#include "ButtonInput.h"
#include "ui/Button.h"

namespace ui::qt {

class ButtonPeer final : public ButtonInput<QPushButton>, public ControlPeer {
 public:
  ButtonPeer(TButton& button, QWidget* parent);

  void Changed(Change what) override;
  void TakeFocus() override { setFocus(Qt::OtherFocusReason); }
  void ControlDestroyed() override { button_ = nullptr; }

 protected:
  ButtonControl* Model() const override { return button_; }

 private:
  TButton* button_;
};

}  // namespace ui::qt
