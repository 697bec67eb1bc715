#pragma once
// TButton: a push button. It takes the keyboard focus; a click is a left press and release
// over it, or the space bar pressed and released while it has the focus.
#include "ui/WinControl.h"

namespace ui {

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  std::string_view ClassName() const override { return "TButton"; }

  // The back end saw a click (left release over the button, or the space bar released).
  void UserClick() { Raise(OnClick); }
};

}  // namespace ui
