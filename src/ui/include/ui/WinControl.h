#pragma once
// TWinControl: a control that can hold other controls and take the keyboard focus.
#include <vector>

#include "ui/Control.h"

namespace ui {

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner) : TControl(owner) {}
  ~TWinControl() override;

  std::string_view ClassName() const override { return "TWinControl"; }
  const PropertyTable& Properties() const override;

  // The child controls, in the order they were given this parent.
  const std::vector<TControl*>& Controls() const { return controls_; }

  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }

  // The children the Tab key visits, in order: visible tab stops by TabOrder; children with
  // the same TabOrder (or none, -1, which sorts last) keep their order in Controls().
  std::vector<TWinControl*> TabList() const;

 private:
  friend class TControl;
  void InsertControl(TControl* c) { controls_.push_back(c); }
  void RemoveControl(TControl* c);

  std::vector<TControl*> controls_;
  int tabOrder_ = -1;
  bool tabStop_ = false;
};

}  // namespace ui
