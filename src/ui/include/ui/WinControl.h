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

  // The windowed children by TabOrder; those with none (-1, or any negative) after the
  // others; children with the same TabOrder keep their order in Controls(). The order in
  // which a back end chains the native controls for the Tab key.
  std::vector<TWinControl*> ChildrenInTabOrder() const;
  // The children the Tab key visits, in order: the visible tab stops of ChildrenInTabOrder().
  std::vector<TWinControl*> TabList() const;

  // Gives the control the keyboard focus, through its peer.
  void SetFocus() {
    if (Peer()) Peer()->TakeFocus();
  }

 private:
  friend class TControl;
  void InsertControl(TControl* c) { controls_.push_back(c); }
  void RemoveControl(TControl* c);

  std::vector<TControl*> controls_;
  int tabOrder_ = -1;
  bool tabStop_ = false;
};

}  // namespace ui
