#include "ui/RadioButton.h"

namespace ui {

void TRadioButton::UserClick() {
  if (!checked_) SetChecked(true);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  SetMark(checked);
  if (!checked) return;
  ClearSiblings();
  Raise(OnClick);
}

void TRadioButton::SetMark(bool checked) {
  checked_ = checked;
  SetTabStop(checked);
  NotifyPeer(Change::State);
}

void TRadioButton::ClearSiblings() {
  if (!Parent()) return;
  for (TControl* c : Parent()->Controls()) {
    auto* sibling = dynamic_cast<TRadioButton*>(c);
    if (sibling && sibling != this && sibling->checked_) sibling->SetMark(false);
  }
}

}  // namespace ui
