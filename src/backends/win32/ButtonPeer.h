#pragma once
// A push button: a native BUTTON in the platform's own colours; BN_CLICKED is the model's click.
#include "NativeControl.h"
#include "ui/Button.h"

namespace ui::win32 {

class ButtonPeer : public NativeControl {
 public:
  ButtonPeer(FormContext& form, TButton& button) : NativeControl(form, button), button_(button) {}

  void Create(int id) override;
  void OnCommand(int notifyCode) override;

 private:
  TButton& button_;
};

}  // namespace ui::win32
