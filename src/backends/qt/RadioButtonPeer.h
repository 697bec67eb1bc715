#pragma once
// A fill-pattern radio button. Qt's own exclusivity is off and a click never changes the mark
// here: the model decides the group, the click event and the tab stop, and the peer shows
// its Checked and TabStop.
#include <QRadioButton>

#include "ui/RadioButton.h"

namespace ui::qt {

class RadioButtonPeer final : public QRadioButton, public ControlPeer {
 public:
  RadioButtonPeer(TRadioButton& button, QWidget* parent);

  void Changed(Change what) override;
  void ControlDestroyed() override { button_ = nullptr; }

 protected:
  void nextCheckState() override {}

 private:
  void ShowState();
  void SizeToCaption();

  TRadioButton* button_;
};

}  // namespace ui::qt
