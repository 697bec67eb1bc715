/*
 * Keeps at most one radio button checked among those of the same parent when one is checked
 * through SetChecked. A click or an arrow key leads there; it marks this button, clears the
 * siblings and raises OnClick.
 */
#include "ui/RadioButton.h"

#include <algorithm>
#include <limits>

namespace ui {

void TRadioButton::Click() {
  if (!checked_) SetChecked(true);
}

void TRadioButton::UserKeyDown(Key key) {
  int step = 0;
  if (key == key::Down || key == key::Right) step = 1;
  if (key == key::Up || key == key::Left) step = -1;
  if (step == 0) {
    ButtonControl::UserKeyDown(key);
    return;
  }
  TRadioButton* next = Neighbour(step);
  // In a group of one the neighbour is the button itself, so the arrow key does nothing.
  if (!next || next == this) return;
  next->SetFocus();
  next->Click();
}

TRadioButton* TRadioButton::Neighbour(int step) const {
  if (!Parent()) return nullptr;
  std::vector<TRadioButton*> group;
  for (TControl* c : Parent()->Controls()) {
    auto* radio = dynamic_cast<TRadioButton*>(c);
    if (radio && radio->Visible()) group.push_back(radio);
  }
  // Buttons with a negative TabOrder sort last; the stable sort keeps equal ones in the parent's
  // order.
  auto key = [](const TRadioButton* r) { return r->TabOrder() < 0 ? std::numeric_limits<int>::max() : r->TabOrder(); };
  std::stable_sort(group.begin(), group.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
  const auto here = std::find(group.begin(), group.end(), this);
  if (here == group.end()) return nullptr;
  const int count = static_cast<int>(group.size());
  const int index = static_cast<int>(here - group.begin());
  // Wraps at both ends: with three buttons, index 0 and step -1 give -1, then 2. Adding count is
  // needed because % keeps the negative sign.
  return group[((index + step) % count + count) % count];
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  SetMark(checked);
  if (!checked) return;
  // Siblings are cleared before OnClick, so the handler finds the group already settled.
  ClearSiblings();
  Raise(OnClick);
}

// Changes the mark without raising OnClick. The tab stop follows it, so Tab lands on the checked
// button.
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
