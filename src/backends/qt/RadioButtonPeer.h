#pragma once
// A fill-pattern radio button. Qt's own exclusivity is off and nothing the widget does changes
// the mark: the raw mouse and keys go to the model (ButtonInput.h), which decides the group,
// the click event, the arrow keys and the tab stop; the peer shows its Checked and TabStop
// and takes the focus when the model moves it.
#include <QRadioButton>

#include "ButtonInput.h"

#include "ui/RadioButton.h"

namespace ui::qt {

class RadioButtonPeer final : public ButtonInput<QRadioButton>, public ControlPeer {
 public:
  RadioButtonPeer(TRadioButton& button, QWidget* parent);

  void Changed(Change what) override;
  void TakeFocus() override { setFocus(Qt::OtherFocusReason); }
  void ControlDestroyed() override { button_ = nullptr; }

 protected:
  ButtonControl* Model() const override { return button_; }
  void nextCheckState() override {}

 private:
  void ShowState();
  void SizeToCaption();

  TRadioButton* button_;
};

}  // namespace ui::qt
