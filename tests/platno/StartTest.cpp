// The window as start-up leaves it: its controls from the description, their start states,
// the canvas and the drawing state, and FormCreate the only handler that ran.
#include <gtest/gtest.h>

#include <typeinfo>

#include "WindowFixture.h"
#include "WindowPlaces.h"
#include "ui/Controls.h"

namespace platnotest {
namespace {

using StartTest = WindowTest;
using window_places::ControlRow;
using window_places::kClientArea;
using window_places::kControls;

ui::TRect AsRect(const window_places::Place& p) { return {p.left, p.top, p.left + p.width, p.top + p.height}; }

// Inspects a newly built window from several sides: the handler calls made during construction,
// the window's own settings, the controls as an ordered list and through the window's fields, and
// the state of canvas and drawing globals. Apart from the last test no input is played, so the
// values read are those left by loading and FormCreate. The start states belong together: the
// pressed tool button matches the drawing mode, and the checked radio button and the second list's
// selection match the brush. The last test draws with these untouched settings.
TEST_F(StartTest, OnlyFormCreateRanWhileTheWindowWasBuilt) {
  EXPECT_EQ(window->calls, std::vector<std::string>{"FormCreate PelunkaKresli"});
}

TEST_F(StartTest, WindowTakesItsStoredSettings) {
  EXPECT_EQ(window->Name(), "PelunkaKresli");
  EXPECT_EQ(window->Caption(), "PelunkaKresli");
  EXPECT_EQ(window->BoundsRect(), AsRect(kClientArea));
  EXPECT_EQ(window->ClientRect(), (ui::TRect{0, 0, kClientArea.width, kClientArea.height}));
  EXPECT_EQ(window->Color(), 16564913);
  EXPECT_EQ(window->Font().Name, "Purisa");
  EXPECT_EQ(window->Font().Height, -15);
  EXPECT_EQ(window->Font().Style, ui::fsBold | ui::fsItalic);
}

TEST_F(StartTest, ControlsComeInDescriptionOrderWithTheirPlacesAndCaptions) {
  const auto& owned = window->Components();
  ASSERT_EQ(owned.size(), std::size(kControls));
  for (std::size_t i = 0; i < owned.size(); ++i) {
    const ControlRow& row = kControls[i];
    SCOPED_TRACE(std::string(row.name));
    auto* control = dynamic_cast<ui::TControl*>(owned[i]);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Name(), row.name);
    EXPECT_EQ(control->ClassName(), row.className);
    EXPECT_EQ(control->Parent(), window);
    EXPECT_EQ(control->BoundsRect(), AsRect(row.place));
    EXPECT_EQ(control->Caption(), row.caption);
  }
}

TEST_F(StartTest, EveryFieldHoldsTheControlOfItsName) {
  // Pairs each field with the name its control should carry. Two fields of the same type that were
  // swapped would compile, but they fail here.
  const std::pair<ui::TControl*, const char*> fields[] = {
      {window->ColorListBox2, "ColorListBox2"}, {window->guma, "guma"},
      {window->ColorListBox1, "ColorListBox1"}, {window->Label1, "Label1"},
      {window->Label2, "Label2"},               {window->Label3, "Label3"},
      {window->pero, "pero"},                   {window->obdlznik, "obdlznik"},
      {window->elipsa, "elipsa"},               {window->Ciara, "Ciara"},
      {window->horizontal, "horizontal"},       {window->cross, "cross"},
      {window->diagcross, "diagcross"},         {window->clearr, "clearr"},
      {window->bdiagonal, "bdiagonal"},         {window->fdiagonal, "fdiagonal"},
      {window->vertical, "vertical"},           {window->solid, "solid"},
      {window->TrackBar1, "TrackBar1"},         {window->TrackBar2, "TrackBar2"},
      {window->zmaz, "zmaz"},                   {window->Image1, "Image1"},
  };
  for (const auto& [field, name] : fields) {
    // Asserted rather than expected, because the next line calls through the pointer.
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->Name(), name);
  }
}

TEST_F(StartTest, FurtherSettingsOfTheDescription) {
  EXPECT_EQ(window->zmaz->Color(), 16768959);
  EXPECT_EQ(window->guma->Color(), 16768959);
  EXPECT_EQ(window->obdlznik->Color(), 15266249);
  for (ui::TColorListBox* list : {window->ColorListBox1, window->ColorListBox2}) {
    EXPECT_EQ(list->ColorRectWidth(), 30);
    EXPECT_EQ(list->DefaultColorColor(), graphics::clMaroon);
    EXPECT_EQ(list->ItemHeight(), 0);
    // Both lists offer the same number of entries, although the tests below expect different start
    // selections.
    EXPECT_EQ(list->ItemCount(), 51);
  }
  EXPECT_EQ(window->ColorListBox1->Color(), 16768959);
  EXPECT_EQ(window->ColorListBox1->NoneColorColor(), graphics::clNone);
  for (ui::TTrackBar* slider : {window->TrackBar1, window->TrackBar2}) {
    // These limits are what the slider clamps to, so a pen width taken from it stays between 1 and
    // 50.
    EXPECT_EQ(slider->Min(), 1);
    EXPECT_EQ(slider->Max(), 50);
  }
  for (ui::TLabel* label : {window->Label1, window->Label2, window->Label3}) EXPECT_FALSE(label->ParentColor());
  // Speed buttons sharing a nonzero group index exclude each other: pressing one releases the
  // others, so a single tool shows as chosen.
  for (ui::TSpeedButton* tool : {window->pero, window->obdlznik, window->elipsa, window->Ciara}) {
    EXPECT_EQ(tool->GroupIndex(), 1);
  }
  // The fourteen controls that can take the keyboard focus, numbered 0 to 13 without gaps. Tab
  // order is independent of creation order: ColorListBox2 is second here but twelfth in kControls.
  // The image, labels and speed buttons have no place in it.
  const std::pair<ui::TWinControl*, int> tabOrders[] = {
      {window->zmaz, 0},       {window->ColorListBox2, 1}, {window->ColorListBox1, 2}, {window->TrackBar1, 3},
      {window->guma, 4},       {window->TrackBar2, 5},     {window->horizontal, 6},    {window->solid, 7},
      {window->vertical, 8},   {window->cross, 9},         {window->diagcross, 10},    {window->clearr, 11},
      {window->bdiagonal, 12}, {window->fdiagonal, 13},
  };
  for (const auto& [control, order] : tabOrders) EXPECT_EQ(control->TabOrder(), order) << control->Name();
  EXPECT_TRUE(window->solid->TabStop());
}

TEST_F(StartTest, ControlsShowTheirStartStates) {
  // The pressed button has to agree with rezim, which starts as reCiara; otherwise the window
  // would show one tool and draw with another.
  EXPECT_TRUE(window->Ciara->Down());
  for (ui::TSpeedButton* tool : {window->pero, window->obdlznik, window->elipsa}) EXPECT_FALSE(tool->Down());
  EXPECT_TRUE(window->solid->Checked());
  for (ui::TRadioButton* radio : {window->horizontal, window->vertical, window->cross, window->diagcross,
                                  window->clearr, window->bdiagonal, window->fdiagonal}) {
    EXPECT_FALSE(radio->Checked()) << radio->Name();
  }
  // No entry is selected, which Selected reports as clNone. The canvas pen is black at this point,
  // so the list does not show the pen's colour.
  EXPECT_EQ(window->ColorListBox1->ItemIndex(), -1);
  EXPECT_EQ(window->ColorListBox1->Selected(), graphics::clNone);
  // Here the first entry is selected, and its black is the brush's start colour.
  EXPECT_EQ(window->ColorListBox2->ItemIndex(), 0);
  EXPECT_EQ(window->ColorListBox2->Selected(), graphics::clBlack);
  // The slider shows 5 while the pen starts 1 wide: the position reaches the pen only through a
  // change event, and none is raised during start-up.
  EXPECT_EQ(window->TrackBar1->Position(), 5);
  EXPECT_EQ(window->TrackBar2->Position(), 1);
}

TEST_F(StartTest, CanvasAndDrawingStateStartAsFormCreateLeavesThem) {
  // The picture is exactly as large as Image1, 608 by 496, so picture and control coordinates
  // coincide.
  EXPECT_EQ(Picture().Width(), 608);
  EXPECT_EQ(Picture().Height(), 496);
  // Pixel value 0 is black, so the empty picture has the same colour as the start pen and brush.
  EXPECT_TRUE(AllPixels(Picture(), 0));
  EXPECT_EQ(Canvas().Pen.Color(), graphics::clBlack);
  EXPECT_EQ(Canvas().Pen.Width(), 1);
  EXPECT_EQ(Canvas().Brush.Color(), graphics::clBlack);
  EXPECT_EQ(Canvas().Brush.Style(), graphics::bsSolid);
  EXPECT_EQ(Canvas().PenPos(), (ui::TPoint{0, 0}));
  EXPECT_FALSE(platno::drawing);
  EXPECT_EQ(platno::rezim, platno::reCiara);
  // The snapshot object exists before any press, though it is empty. A shape move that comes
  // before the first shape press can therefore still use it. The assertion guards the dereference
  // below.
  ASSERT_NE(platno::bmp, nullptr);
  EXPECT_TRUE(platno::bmp->Empty());
  // The global pointer refers to this very window, not to one left over from an earlier test.
  EXPECT_EQ(platno::PelunkaKresli, window);
}

// Black pen, black brush, black picture: nothing drawn before a colour is chosen shows.
TEST_F(StartTest, ShapesDrawnBeforeAnyColourIsChosenLeaveNoTrace) {
  // The first drag chooses no tool and so uses the line tool active from the start; the later ones
  // switch to the rectangle and the freehand pen.
  Play(R"(down left 10 10
          move 100 80
          up left 100 80
          click obdlznik
          down left 20 20
          move 200 150
          up left 200 150
          click pero
          down left 5 300
          move 300 310
          up left 300 310)");
  EXPECT_TRUE(AllPixels(Picture(), 0));
}

}  // namespace
}  // namespace platnotest
