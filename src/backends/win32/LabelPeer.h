#pragma once
// A heading: its caption on one line at the control's top-left corner, as wide and high as
// the text in its font, on its own colour or, with clNone, on whatever lies behind it.
#include "PaintedControl.h"
#include "ui/Label.h"

namespace ui::win32 {

class LabelPeer : public PaintedControl {
 public:
  LabelPeer(FormContext& form, TLabel& label) : PaintedControl(form, label), label_(label) {}

  void Paint(HDC dc, const RECT& update) override;
  TRect Area() const override;

 private:
  TLabel& label_;
};

}  // namespace ui::win32
