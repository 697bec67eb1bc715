#pragma once
// TButton: a push button. It takes the keyboard focus; a click is a left press and release
// over it, or the space bar pressed and released while it has the focus (ButtonControl.h).
// It is never a default button: Return does nothing to it.
#include "ui/ButtonControl.h"

namespace ui {

class TButton : public ButtonControl {
 public:
  explicit TButton(TComponent* owner);
  std::string_view ClassName() const override { return "TButton"; }

  // A whole click, as the replay tools give it.
  void UserClick() { Click(); }

 protected:
  void Click() override { Raise(OnClick); }
};

}  // namespace ui
