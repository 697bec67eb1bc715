/*
 * Keeps a list of named colours with one selected row, and turns mouse and key input into
 * selection changes. selected_ is the wanted colour and itemIndex_ the row showing it, or -1 for
 * none. Until the handle exists only selected_ counts; AfterHandleCreated then looks up the row.
 * Changes made by the program go silently through SelectIndex, while user input goes through
 * UserSelect, which also raises OnClick.
 */
#include "ui/ColorListBox.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

constexpr int kSwatchMargin = 3;  // between the row's edges and the swatch
constexpr int kCaptionGap = 4;    // between the swatch's width and the caption's area
constexpr int kTextIndent = 2;    // inside the caption's area

}  // namespace

TRect ColorRowLayout::Swatch(const TRect& row) const {
  return {row.Left + kSwatchMargin, row.Top + kSwatchMargin, row.Left + kSwatchMargin + swatchWidth,
          row.Bottom - kSwatchMargin};
}

TRect ColorRowLayout::Caption(const TRect& row) const {
  // Measured from the row's edge, not the swatch's. With row.Left 0 and a swatch width of 20, the
  // swatch spans 3 to 23 and the caption starts at 0 + 20 + 4 + 2 = 26.
  return {row.Left + swatchWidth + kCaptionGap + kTextIndent, row.Top, row.Right, row.Bottom};
}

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

void TColorListBox::AfterHandleCreated() { SelectIndex(IndexOf(selected_), Notify::Silent); }

// A colour that is not in the list has no row, yet it is still returned as it was set.
TColor TColorListBox::Selected() const { return itemIndex_ >= 0 ? entries_[itemIndex_].color : selected_; }

void TColorListBox::SetSelected(TColor color) {
  selected_ = color;
  if (HandleAllocated()) SelectIndex(IndexOf(selected_), Notify::Silent);
}

void TColorListBox::SelectIndex(int index, Notify notify) {
  itemIndex_ = index;
  NotifyPeer(Change::State);
  // Raised last, so the handler already sees the new row and colour.
  if (notify == Notify::Raise) Raise(OnClick);
}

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
  selected_ = entries_[index].color;
  SelectIndex(index, Notify::Raise);
}

void TColorListBox::UserMouseDown(TMouseButton button, int row) {
  if (button != mbLeft || row < 0 || row >= ItemCount()) return;
  leftPressed_ = true;
  // Must be worked out before SelectUnderPointer, which changes itemIndex_.
  selectedByThisPress_ = row != itemIndex_;
  if (selectedByThisPress_) SelectUnderPointer(row);
}

void TColorListBox::UserMouseMove(int row) {
  if (!leftPressed_ || row < 0 || row >= ItemCount() || row == itemIndex_) return;
  selectedByThisPress_ = true;
  SelectUnderPointer(row);
}

void TColorListBox::UserMouseUp(TMouseButton button, int row) {
  if (button != mbLeft || !leftPressed_) return;
  leftPressed_ = false;
  // A click on the selected entry selected nothing at its press: it clicks now.
  if (!selectedByThisPress_ && row >= 0 && row == itemIndex_) SelectUnderPointer(row);
}

void TColorListBox::SelectUnderPointer(int row) {
  // The flag is down while UserSelect notifies the peer, so a row picked by the pointer can be
  // told from one picked by a key.
  scrollsToSelection_ = false;
  UserSelect(row);
  scrollsToSelection_ = true;
}

void TColorListBox::UserKeyDown(Key key, const ListView& view) {
  if (ItemCount() == 0) return;
  // Down on the last row gives ItemCount(), which is clamped back to that row, so nothing is
  // selected again and no OnClick is raised.
  const int row = std::clamp(RowAfterKey(key, view), -1, ItemCount() - 1);
  if (row >= 0 && row != itemIndex_) UserSelect(row);
}

int TColorListBox::RowAfterKey(Key key, const ListView& view) const {
  const int at = itemIndex_;
  const int page = std::max(view.rowsShown, 1);
  const int firstShown = view.topRow;
  const int lastShown = view.topRow + page - 1;
  switch (key) {
    case key::Up: return std::max(at - 1, 0);
    case key::Down: return at + 1;
    case key::Home: return 0;
    case key::End: return ItemCount() - 1;
    // The first press goes to the last row shown, the next moves on by a page less one row. With
    // topRow 10 and 5 rows shown, row 12 goes to 14 and row 14 to 18. The inner max keeps a
    // one-row view moving.
    case key::PageDown: return at < lastShown ? lastShown : at + std::max(page - 1, 1);
    case key::PageUp:
      if (at < 0 || at > firstShown) return firstShown;
      return std::max(at - std::max(page - 1, 1), 0);
    default: return at;
  }
}

}  // namespace ui
