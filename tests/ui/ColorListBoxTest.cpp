// Colour lists: the entries, what Selected reads before and after the native window
// exists, and the click on every user selection.
#include <gtest/gtest.h>

#include "Recording.h"
#include "graphics/Color.h"
#include "ui/ColorListBox.h"
#include "ui/Form.h"

namespace {

using namespace graphics;
using ui::TColorListBox;

// A list as the description builds it, with an optional stored Selected.
class ColorList {
 public:
  explicit ColorList(std::optional<TColor> storedSelection) {
    form.BeginLoading();
    list = new TColorListBox(&form);
    list->SetName("list");
    list->SetParent(&form);
    list->SetColorRectWidth(30);
    if (storedSelection) list->SetSelected(*storedSelection);
    list->OnClick = [this](ui::TObject*) { clicks.push_back(list->Selected()); };
    form.EndLoading();
  }

  ui::TForm form{nullptr};
  TColorListBox* list;
  std::vector<TColor> clicks;  // Selected as each click handler read it
};

TEST(ColorListEntries, FiftyOneStandardColoursInListOrder) {
  ColorList l(std::nullopt);
  ASSERT_EQ(l.list->ItemCount(), 51);
  auto standard = StandardColors();
  for (int i = 0; i < 51; ++i) {
    EXPECT_EQ(l.list->ItemCaption(i), standard[i].name);
    EXPECT_EQ(l.list->ItemColor(i), standard[i].value);
  }
  EXPECT_EQ(l.list->ItemCaption(0), "clBlack");
  EXPECT_EQ(l.list->ItemColor(50), clForm);
}

struct SelectionCase {
  const char* name;
  std::optional<TColor> stored;
  TColor readBeforeHandle;
  int indexAfterHandle;
  TColor readAfterHandle;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class ColorListStartSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(ColorListStartSelection, SelectedBeforeAndAfterTheNativeWindow) {
  const auto& c = GetParam();
  ColorList l(c.stored);
  EXPECT_EQ(l.list->Selected(), c.readBeforeHandle);
  EXPECT_EQ(l.list->ItemIndex(), -1);
  l.list->HandleCreated();
  EXPECT_EQ(l.list->ItemIndex(), c.indexAfterHandle);
  EXPECT_EQ(l.list->Selected(), c.readAfterHandle);
  EXPECT_TRUE(l.clicks.empty());
}

const SelectionCase kSelectionCases[] = {
    {"PenListStoresNone", clNone, clNone, -1, clNone},
    {"FillListKeepsTheDefaultBlack", std::nullopt, clBlack, 0, clBlack},
    {"StoredSystemColour", clHighlight, clHighlight, 35, clHighlight},
};

INSTANTIATE_TEST_SUITE_P(Cases, ColorListStartSelection, testing::ValuesIn(kSelectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorListClicks, EveryUserSelectionClicksWithTheNewColourAlreadySelected) {
  ColorList l(clNone);
  l.list->HandleCreated();
  l.list->UserSelect(9);  // clRed, by mouse
  l.list->UserSelect(9);  // the same entry again
  l.list->UserSelect(10);  // moved down by the keyboard
  EXPECT_EQ(l.clicks, (std::vector<TColor>{clRed, clRed, clLime}));
  EXPECT_EQ(l.list->ItemIndex(), 10);
}

TEST(ColorListClicks, SelectedFromCodeRaisesNothing) {
  ColorList l(clNone);
  l.list->HandleCreated();
  l.list->SetSelected(clNavy);
  EXPECT_EQ(l.list->ItemIndex(), 4);
  l.list->SetSelected(clDefault);  // a colour of no entry: none selected, the value kept
  EXPECT_EQ(l.list->ItemIndex(), -1);
  EXPECT_EQ(l.list->Selected(), clDefault);
  EXPECT_TRUE(l.clicks.empty());
}

TEST(ColorListClicks, UserSelectionOutsideTheListIsRefused) {
  ColorList l(clNone);
  EXPECT_THROW(l.list->UserSelect(51), std::out_of_range);
  EXPECT_THROW(l.list->UserSelect(-1), std::out_of_range);
  EXPECT_TRUE(l.clicks.empty());
}

TEST(ColorListPeer, NativeWindowIsToldOfTheStartSelectionAndEachChange) {
  ColorList l(std::nullopt);
  uitest::RecordingPeer peer;
  l.list->SetPeer(&peer);
  l.list->HandleCreated();
  l.list->UserSelect(3);
  l.list->SetSelected(clWhite);
  EXPECT_EQ(peer.changes, std::vector<ui::Change>(3, ui::Change::State));
  l.list->SetPeer(nullptr);
}

// The row layout both back ends draw by: the window's 30-pixel swatches in a 20-pixel row,
// and a row anywhere in the list (the rows below the first are offset, not re-measured).
TEST(ColorListRows, SwatchAndCaptionLieWhereTheRowLayoutSays) {
  ColorList l(std::nullopt);
  const ui::ColorRowLayout layout = l.list->RowLayout();
  EXPECT_EQ(layout.Swatch({0, 0, 150, 20}), (TRect{3, 3, 33, 17}));
  EXPECT_EQ(layout.Caption({0, 0, 150, 20}), (TRect{36, 0, 150, 20}));
  EXPECT_EQ(layout.Swatch({2, 62, 150, 82}), (TRect{5, 65, 35, 79}));
  EXPECT_EQ(layout.Caption({2, 62, 150, 82}), (TRect{38, 62, 150, 82}));
  l.list->SetColorRectWidth(14);
  EXPECT_EQ(l.list->RowLayout().Swatch({0, 0, 150, 20}), (TRect{3, 3, 17, 17}));
  EXPECT_EQ(l.list->RowLayout().Caption({0, 0, 150, 20}), (TRect{20, 0, 150, 20}));
}

}  // namespace
