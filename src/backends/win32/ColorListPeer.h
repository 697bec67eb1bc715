#pragma once
// A colour list: a native LISTBOX that draws its own rows of one height (ColorListRow). Its
// raw mouse and keys go to the model, which decides what they select and when the click
// event is raised; the list box itself selects nothing (no search by typed letters), it
// shows the model's selection, scrolled into view, and its own focus rectangle.
#include "GdiObjects.h"
#include "NativeControl.h"
#include "ui/ColorListBox.h"

namespace ui::win32 {

class ColorListPeer : public NativeControl {
 public:
  ColorListPeer(FormContext& form, TColorListBox& list) : NativeControl(form, list), list_(list) {}

  void Create(int id) override;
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
  // The row under a point in the list's client pixels; -1 outside the rows.
  int RowAt(LPARAM point) const;
  // The first row shown and the rows shown whole.
  ListView View() const;
  // Hands a mouse or key message to the model; false for the messages that are not input.
  bool DeliverInput(UINT msg, WPARAM wParam, LPARAM lParam);

  TColorListBox& list_;
  BrushHandle background_;
};

}  // namespace ui::win32
