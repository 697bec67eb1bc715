/*
 * Maintains a parent's list of child controls and derives the keyboard order from it. TabList
 * narrows the sorted windowed children to those that are visible and accept Tab.
 */
#include "ui/WinControl.h"

#include <algorithm>
#include <limits>

namespace ui {

TWinControl::~TWinControl() {
  // Children owned elsewhere outlive this parent only as orphans.
  for (TControl* c : controls_) c->parent_ = nullptr;
}

// Only takes the control off the list, without freeing it; one not on the list is ignored.
void TWinControl::RemoveControl(TControl* c) {
  auto it = std::find(controls_.begin(), controls_.end(), c);
  if (it != controls_.end()) controls_.erase(it);
}

std::vector<TWinControl*> TWinControl::ChildrenInTabOrder() const {
  std::vector<TWinControl*> children;
  for (TControl* c : controls_) {
    if (auto* w = dynamic_cast<TWinControl*>(c)) children.push_back(w);
  }
  // A negative TabOrder counts as the largest int, so orders -1, 2, 0 sort as 0, 2, -1; ties keep
  // the list's order.
  auto key = [](const TWinControl* w) { return w->TabOrder() < 0 ? std::numeric_limits<int>::max() : w->TabOrder(); };
  std::stable_sort(children.begin(), children.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
  return children;
}

std::vector<TWinControl*> TWinControl::TabList() const {
  std::vector<TWinControl*> list = ChildrenInTabOrder();
  std::erase_if(list, [](const TWinControl* w) { return !w->TabStop() || !w->Visible(); });
  return list;
}

}  // namespace ui
