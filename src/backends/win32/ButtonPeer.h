#pragma once
// A push button: a native BUTTON in the platform's own colours; its raw input goes to the
// model (ButtonInput.h), which raises the click.
#include "NativeControl.h"
#include "ui/Button.h"

namespace ui::win32 {

class ButtonPeer : public NativeControl {
 public:
  ButtonPeer(FormContext& form, TButton& button) : NativeControl(form, button), button_(button) {}

  void Create(int id) override;

 protected:
  LRESULT SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  TButton& button_;
};

}  // namespace ui::win32
