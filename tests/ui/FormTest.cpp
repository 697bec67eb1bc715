// The form's client area, the controls' inherited colour and font, and the tab order.
#include <gtest/gtest.h>

#include "Recording.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace {

using namespace graphics;

TEST(ClientArea, ResizingChangesClientRectButMovesNoControlAndNotThePicture) {
  ui::TForm form(nullptr);
  form.SetBounds(558, 134, 924, 534);
  auto* image = new ui::TImage(&form);
  image->SetParent(&form);
  image->SetBounds(296, 24, 608, 496);
  image->Canvas();

  EXPECT_EQ(form.ClientRect(), (TRect{0, 0, 924, 534}));
  form.UserResized(300, 200);
  EXPECT_EQ(form.ClientRect(), (TRect{0, 0, 300, 200}));
  EXPECT_EQ(form.Left(), 558);
  EXPECT_EQ(image->BoundsRect(), (TRect{296, 24, 904, 520}));
  EXPECT_EQ(image->Picture().Width(), 608);
  EXPECT_EQ(image->Picture().Height(), 496);
}

// A size no window can have (a script's, or a platform's without a window manager) is taken
// into the form's bounds instead of wrapping around in Left + width.
TEST(ClientArea, UserSizesBeyondTheBoundsAreTakenIntoThem) {
  struct Case {
    int width, height;
    ui::TRect client;
  };
  constexpr int kMax = ui::TForm::kMaxClientSize;
  const Case cases[] = {
      {2147483647, 2147483647, {0, 0, kMax, kMax}},
      {kMax + 1, 300, {0, 0, kMax, 300}},
      {-1, -2147483647 - 1, {0, 0, 0, 0}},
      {kMax, kMax, {0, 0, kMax, kMax}},
  };
  for (const Case& c : cases) {
    ui::TForm form(nullptr);
    form.SetBounds(558, 134, 924, 534);
    form.UserResized(c.width, c.height);
    EXPECT_EQ(form.ClientRect(), c.client) << c.width << " x " << c.height;
    EXPECT_EQ(form.Left(), 558);
  }
}

TEST(Inheritance, ControlsShowTheFormColourAndFontUnlessTheyHaveTheirOwn) {
  ui::TForm form(nullptr);
  form.SetColor(16564913);
  form.SetFont({"Purisa", -15, ui::fsBold | ui::fsItalic, clDefault});
  auto* heading = new ui::TLabel(&form);
  auto* radio = new ui::TRadioButton(&form);
  auto* button = new ui::TButton(&form);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{heading, radio, button}) c->SetParent(&form);
  heading->SetParentColor(false);
  button->SetColor(16768959);

  EXPECT_EQ(heading->EffectiveColor(), clNone);  // no background of its own
  EXPECT_EQ(radio->EffectiveColor(), 16564913);
  EXPECT_EQ(button->EffectiveColor(), 16768959);
  EXPECT_EQ(heading->EffectiveFont().Name, "Purisa");
  EXPECT_EQ(button->EffectiveFont().Height, -15);
}

TEST(TabOrder, TabVisitsTabStopsByTabOrderSkippingTheRest) {
  ui::TForm form(nullptr);
  struct Row {
    const char* name;
    int tabOrder;
  };
  auto add = [&form](ui::TWinControl* c, Row row) {
    c->SetName(row.name);
    c->SetTabOrder(row.tabOrder);
    c->SetParent(&form);
  };
  add(new ui::TButton(&form), {"zmaz", 0});
  add(new ui::TColorListBox(&form), {"ColorListBox1", 2});
  add(new ui::TTrackBar(&form), {"TrackBar1", 3});
  add(new ui::TButton(&form), {"guma", 4});
  add(new ui::TColorListBox(&form), {"ColorListBox2", 1});
  add(new ui::TRadioButton(&form), {"horizontal", 6});
  auto* solid = new ui::TRadioButton(&form);
  add(solid, {"solid", 7});
  solid->SetChecked(true);
  auto* hidden = new ui::TButton(&form);
  add(hidden, {"hidden", 5});
  hidden->SetVisible(false);
  new ui::TSpeedButton(&form);

  std::string order;
  for (auto* c : form.TabList()) order += c->Name() + " ";
  EXPECT_EQ(order, "zmaz ColorListBox2 ColorListBox1 TrackBar1 guma solid ");
}

// The order in which both back ends chain the native controls: every windowed child, tab
// stop or not, visible or not; a child without a TabOrder (any negative) after the rest.
TEST(TabOrder, NativeControlsChainByTabOrderWithUnorderedOnesLastInCreationOrder) {
  ui::TForm form(nullptr);
  auto add = [&form](ui::TWinControl* c, const char* name, int tabOrder) {
    c->SetName(name);
    c->SetTabOrder(tabOrder);
    c->SetParent(&form);
  };
  add(new ui::TButton(&form), "a", 2);
  add(new ui::TRadioButton(&form), "none", -1);
  add(new ui::TTrackBar(&form), "c", 0);
  add(new ui::TButton(&form), "negative", -5);
  add(new ui::TColorListBox(&form), "e", 0);
  auto* hidden = new ui::TButton(&form);
  add(hidden, "hidden", 1);
  hidden->SetVisible(false);
  (new ui::TSpeedButton(&form))->SetParent(&form);

  std::string order;
  for (auto* c : form.ChildrenInTabOrder()) order += c->Name() + " ";
  EXPECT_EQ(order, "c e hidden a none negative ");
}

}  // namespace
