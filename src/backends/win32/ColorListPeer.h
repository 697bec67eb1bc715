#pragma once
// A colour list: a native LISTBOX that draws its own rows of one height (ColorListRow). A
// selection by mouse or keyboard becomes the model's UserSelect, and so does a click on the
// row that is selected already, for which the list box itself reports nothing.
#include "GdiObjects.h"
#include "NativeControl.h"
#include "ui/ColorListBox.h"

namespace ui::win32 {

class ColorListPeer : public NativeControl {
 public:
  ColorListPeer(FormContext& form, TColorListBox& list) : NativeControl(form, list), list_(list) {}

  void Create(int id) override;
  void OnCommand(int notifyCode) override;
  void OnDrawItem(const DRAWITEMSTRUCT& item) override;
  void OnMeasureItem(MEASUREITEMSTRUCT& item) override;
  HBRUSH OnControlColor(HDC dc) override;
  void Changed(Change what) override;

 protected:
  void ShowState() override;
  LRESULT SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  void FillEntries();
  void SelectSelectedRow();
  int RowAt(LPARAM point) const;

  TColorListBox& list_;
  BrushHandle background_;
  bool selectionChangedByPress_ = false;
};

}  // namespace ui::win32
