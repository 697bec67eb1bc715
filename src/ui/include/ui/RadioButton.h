#pragma once
// TRadioButton: all radio buttons with the same parent form one exclusive group.
//
//   user action (left click or space bar)  | marks                          | OnClick
//   ---------------------------------------+--------------------------------+----------------
//   on a button that is not checked        | it checked, the old one clear  | once, for it
//   on the checked button                  | -                              | -
//
// The button that loses its mark raises nothing. Only the checked button of a group is a
// tab stop. Checked set to true from code after loading does the same as a user click on an
// unchecked button; while loading it only marks (and clears the others).
#include "ui/WinControl.h"

namespace ui {

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* owner) : TWinControl(owner) {}
  std::string_view ClassName() const override { return "TRadioButton"; }
  const PropertyTable& Properties() const override;

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  void UserClick();

 private:
  void SetMark(bool checked);
  void ClearSiblings();

  bool checked_ = false;
};

}  // namespace ui
