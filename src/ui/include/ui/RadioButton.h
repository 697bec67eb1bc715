#pragma once
// TRadioButton: all radio buttons with the same parent form one exclusive group.
//
//   user action (ButtonControl.h's click)  | marks                          | OnClick
//   ---------------------------------------+--------------------------------+----------------
//   click on a button that is not checked  | it checked, the old one clear  | once, for it
//   click on the checked button            | -                              | -
//   Down or Right while it has the focus   | the next of the group (in tab  | once, for the
//   Up or Left                             | order, round) takes the focus  | one that became
//                                          | and is clicked                 | checked
//
// The button that loses its mark raises nothing. Only the checked button of a group is a
// tab stop. Checked set to true from code after loading does the same as a user click on an
// unchecked button; while loading it only marks (and clears the others).
#include "ui/ButtonControl.h"

namespace ui {

class TRadioButton : public ButtonControl {
 public:
  explicit TRadioButton(TComponent* owner) : ButtonControl(owner) {}
  std::string_view ClassName() const override { return "TRadioButton"; }
  const PropertyTable& Properties() const override;

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  // A whole click, as the replay tools give it.
  void UserClick() { Click(); }
  void UserKeyDown(Key key) override;

 protected:
  void Click() override;

 private:
  void SetMark(bool checked);
  void ClearSiblings();
  // The group's radio button step places after this one in tab order, going round.
  TRadioButton* Neighbour(int step) const;

  bool checked_ = false;
};

}  // namespace ui
