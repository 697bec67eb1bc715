#pragma once
// TColorListBox: a list of colours, each entry a caption ("clBlack") and a TColor: the 51
// entries of graphics::StandardColors(), built when the list is created and again when
// loading ends.
//
// Selected reads the colour of the selected entry; while no entry is selected, or before
// the native window exists, the stored selection value (clBlack unless set). Setting it
// stores the value and, once the native window exists, selects the first entry of that
// colour or none; it raises nothing. When the native window appears (HandleCreated) the
// list selects the first entry with the stored colour, silently.
//
//   user action (mouse or keyboard)           | selection           | OnClick
//   ------------------------------------------+---------------------+--------
//   selects entry i                           | i, stored = colour  | once
//   selects the entry that is selected already| unchanged           | once again
//
// The raw input that makes those actions, and what it selects:
//
//   input                                | selects                              | OnClick
//   -------------------------------------+--------------------------------------+--------------
//   left press on a row not selected     | that row                             | at the press
//   left press and release on the        | -                                    | at the release
//     selected row                       |                                      |
//   left button held, pointer moved onto | that row                             | at once
//     another row                        |                                      |
//   a double click's second press        | counts as a press: a double click on |
//                                        | any row clicks twice                 |
//   right or middle button, a press      | -                                    | -
//     below the last row                 |                                      |
//   Up, Down                             | the row above, below (none selected: | when the row
//                                        | the first row)                       | changes
//   Home, End                            | the first, the last row              |   "
//   Page Down                            | the last row shown whole; from there | "
//                                        | a page on (rows shown whole less one)|
//   Page Up                              | the first row shown; from there a    | "
//                                        | page back                            |
//   letters, Space, Ctrl+Space, Return,  | -                                    | -
//     any other key                      |                                      |
//
// A row selected with a key or from code is scrolled into view; one selected with the
// pointer is not, even when it is shown only in part, so that it stays under the pointer
// (a double click's second press lands on the row of the first).
#include <string>
#include <vector>

#include "ui/Keys.h"
#include "ui/WinControl.h"

namespace ui {

// What the user sees of a list: its first row shown and how many rows are shown whole.
struct ListView {
  int topRow = 0;
  int rowsShown = 1;
};

struct ColorListEntry {
  std::string caption;
  TColor color;
};

// Where the parts of a row lie, the same for every back end, for a row at any place: the
// swatch 3 pixels in from the row's left, top and bottom edges and swatchWidth wide, its
// outermost pixels the black outline; the caption's area from swatchWidth + 6 pixels in
// to the row's right edge, the text at its left, centred vertically.
struct ColorRowLayout {
  int swatchWidth = 0;

  TRect Swatch(const TRect& row) const;
  TRect Caption(const TRect& row) const;
};

class TColorListBox : public TWinControl {
 public:
  explicit TColorListBox(TComponent* owner);
  std::string_view ClassName() const override { return "TColorListBox"; }
  const PropertyTable& Properties() const override;

  int ItemCount() const { return static_cast<int>(entries_.size()); }
  const std::string& ItemCaption(int i) const { return entries_.at(i).caption; }
  TColor ItemColor(int i) const { return entries_.at(i).color; }
  int ItemIndex() const { return itemIndex_; }  // -1: none

  TColor Selected() const;
  void SetSelected(TColor color);

  // Width of the swatch in pixels.
  int ColorRectWidth() const { return colorRectWidth_; }
  void SetColorRectWidth(int width);
  ColorRowLayout RowLayout() const { return {colorRectWidth_}; }
  // Swatch colours for entries this list never holds (clDefault, clNone); kept as stored.
  TColor DefaultColorColor() const { return defaultColorColor_; }
  void SetDefaultColorColor(TColor c) { defaultColorColor_ = c; }
  TColor NoneColorColor() const { return noneColorColor_; }
  void SetNoneColorColor(TColor c) { noneColorColor_ = c; }
  // Row height in pixels; 0: the platform's default for a list that draws its own rows.
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);

  // The user selected entry index (0..ItemCount()-1) with the mouse or the keyboard.
  void UserSelect(int index);

  // Raw input from the back end; row -1 is no row (below the last one).
  void UserMouseDown(TMouseButton button, int row);
  void UserMouseMove(int row);
  void UserMouseUp(TMouseButton button, int row);
  void UserKeyDown(Key key, const ListView& view);
  // Whether the peer scrolls the selected row into view as it shows the selection now.
  bool ScrollsToSelection() const { return scrollsToSelection_; }

 protected:
  void Loaded() override;
  void AfterHandleCreated() override;

 private:
  void BuildEntries();
  void SelectIndex(int index, Notify notify);
  int IndexOf(TColor color) const;
  // The row a key moves the selection to (ItemIndex() when it moves nothing).
  int RowAfterKey(Key key, const ListView& view) const;
  void SelectUnderPointer(int row);

  std::vector<ColorListEntry> entries_;
  int itemIndex_ = -1;
  TColor selected_ = graphics::clBlack;
  int colorRectWidth_ = 14;
  TColor defaultColorColor_ = graphics::clBlack;
  TColor noneColorColor_ = graphics::clBlack;
  int itemHeight_ = 0;
  bool leftPressed_ = false;
  bool selectedByThisPress_ = false;
  bool scrollsToSelection_ = true;
};

}  // namespace ui
