#pragma once
// A fill-pattern radio button: a native BUTTON whose mark only follows the model (not an
// automatic radio button), so the model alone decides the group and the click events. It is
// as large as its mark and caption, on the form's background.
#include "NativeControl.h"
#include "ui/RadioButton.h"

namespace ui::win32 {

class RadioButtonPeer : public NativeControl {
 public:
  RadioButtonPeer(FormContext& form, TRadioButton& radio) : NativeControl(form, radio), radio_(radio) {}

  void Create(int id) override;
  void OnCommand(int notifyCode) override;
  HBRUSH OnControlColor(HDC dc) override;

 protected:
  void ShowState() override;
  TRect NativeBounds() const override;

 private:
  TRadioButton& radio_;
};

}  // namespace ui::win32
