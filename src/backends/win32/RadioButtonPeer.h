#pragma once
// A fill-pattern radio button: a native BUTTON whose mark only follows the model (not an
// automatic radio button). Its raw mouse and keys, the arrows included, go to the model
// (ButtonInput.h), which alone decides the group, the click events and where the arrows move
// the selection and the focus. It is as large as its mark and caption, on the form's
// background.
#include "NativeControl.h"
#include "ui/RadioButton.h"

namespace ui::win32 {

class RadioButtonPeer : public NativeControl {
 public:
  RadioButtonPeer(FormContext& form, TRadioButton& radio) : NativeControl(form, radio), radio_(radio) {}

  void Create(int id) override;
  HBRUSH OnControlColor(HDC dc) override;

 protected:
  void ShowState() override;
  TRect NativeBounds() const override;
  LRESULT SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  TRadioButton& radio_;
};

}  // namespace ui::win32
