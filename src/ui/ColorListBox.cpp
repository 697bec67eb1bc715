#include "ui/ColorListBox.h"

#include <stdexcept>

namespace ui {

TColorListBox::TColorListBox(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 100, 100);
  BuildEntries();
}

void TColorListBox::BuildEntries() {
  entries_.clear();
  for (const auto& named : graphics::StandardColors()) entries_.push_back({std::string(named.name), named.value});
  itemIndex_ = -1;
}

void TColorListBox::Loaded() { BuildEntries(); }

void TColorListBox::AfterHandleCreated() {
  SelectStoredColor();
  NotifyPeer(Change::State);
}

TColor TColorListBox::Selected() const { return itemIndex_ >= 0 ? entries_[itemIndex_].color : selected_; }

void TColorListBox::SetSelected(TColor color) {
  selected_ = color;
  if (!HandleAllocated()) return;
  SelectStoredColor();
  NotifyPeer(Change::State);
}

void TColorListBox::SelectStoredColor() { itemIndex_ = IndexOf(selected_); }

int TColorListBox::IndexOf(TColor color) const {
  for (int i = 0; i < ItemCount(); ++i)
    if (entries_[i].color == color) return i;
  return -1;
}

void TColorListBox::SetColorRectWidth(int width) {
  colorRectWidth_ = width;
  NotifyPeer(Change::State);
}

void TColorListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  NotifyPeer(Change::State);
}

void TColorListBox::UserSelect(int index) {
  if (index < 0 || index >= ItemCount()) throw std::out_of_range("colour list entry out of range");
  itemIndex_ = index;
  selected_ = entries_[index].color;
  NotifyPeer(Change::State);
  Raise(OnClick);
}

}  // namespace ui
