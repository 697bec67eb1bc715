#pragma once
// One row of a colour list: the row filled in the highlight colour when selected, else in
// the list's colour; a swatch of the entry's colour with a black outline and the caption,
// where the model's row layout puts them; the focus rectangle on the focused row.
#include "Win32.h"
#include "ui/ColorListBox.h"

namespace ui::win32 {

void DrawColorListRow(const DRAWITEMSTRUCT& item, const TColorListBox& list, HFONT font, HBRUSH background);

// The model's ItemHeight, or with 0 the height of the font's text and a little air.
int ColorListRowHeight(int itemHeight, HFONT font);

}  // namespace ui::win32
