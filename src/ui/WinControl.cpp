#include "ui/WinControl.h"

#include <algorithm>
#include <limits>

namespace ui {

TWinControl::~TWinControl() {
  // Children owned elsewhere outlive this parent only as orphans.
  for (TControl* c : controls_) c->parent_ = nullptr;
}

void TWinControl::RemoveControl(TControl* c) {
  auto it = std::find(controls_.begin(), controls_.end(), c);
  if (it != controls_.end()) controls_.erase(it);
}

std::vector<TWinControl*> TWinControl::TabList() const {
  std::vector<TWinControl*> list;
  for (TControl* c : controls_) {
    auto* w = dynamic_cast<TWinControl*>(c);
    if (w && w->TabStop() && w->Visible()) list.push_back(w);
  }
  auto key = [](const TWinControl* w) { return w->TabOrder() < 0 ? std::numeric_limits<int>::max() : w->TabOrder(); };
  std::stable_sort(list.begin(), list.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
  return list;
}

}  // namespace ui
