// The fill-pattern radio group: one checked button per parent, a click only for the newly
// checked one, and only the checked one a tab stop.
#include <gtest/gtest.h>

#include "Recording.h"
#include "ui/Form.h"
#include "ui/RadioButton.h"

namespace {

using ui::TRadioButton;

// Builds three radio buttons on one form inside BeginLoading and EndLoading, so each test starts
// with "solid" checked and an empty log.
class RadioGroup : public testing::Test {
 protected:
  RadioGroup() {
    form.BeginLoading();
    for (const char* name : {"horizontal", "solid", "clearr"}) {
      auto* b = new TRadioButton(&form);
      b->SetName(name);
      b->SetParent(&form);
      if (b->Name() == "solid") b->SetChecked(true);  // stored before the click binding
      b->OnClick = log.Notify("Click");
      if (b->Name() == "solid") b->SetTabStop(true);
      buttons[b->Name()] = b;
    }
    form.EndLoading();
  }

  // Names come in the order of form.Controls(), each followed by a space. The cast needs every
  // control on this form to be a radio button.
  std::string CheckedOnes() const {
    std::string checked;
    for (auto* c : form.Controls())
      if (static_cast<TRadioButton*>(c)->Checked()) checked += c->Name() + " ";
    return checked;
  }
  std::string TabStops() const {
    std::string stops;
    for (auto* w : form.TabList()) stops += w->Name() + " ";
    return stops;
  }

  // Declared first and so destroyed last, after the map of plain pointers and the log that the
  // click handlers point to.
  ui::TForm form{nullptr};
  std::map<std::string, TRadioButton*> buttons;
  uitest::EventLog log;
};

TEST_F(RadioGroup, LoadedStateRaisedNothing) {
  EXPECT_EQ(CheckedOnes(), "solid ");
  EXPECT_TRUE(log.entries.empty());
}

// Only "clearr" is clicked, yet the peer of "solid" gets one State change, since losing the mark
// has to be repainted too. The peer is a local that dies before the form, so it is detached at the
// end.
TEST_F(RadioGroup, ClickOnUncheckedMovesTheMarkAndRaisesOneClickForIt) {
  uitest::RecordingPeer solidPeer;
  buttons["solid"]->SetPeer(&solidPeer);
  buttons["clearr"]->UserClick();
  EXPECT_EQ(CheckedOnes(), "clearr ");
  EXPECT_EQ(log.entries, std::vector<std::string>{"Click clearr"});
  EXPECT_EQ(solidPeer.changes, std::vector<ui::Change>{ui::Change::State});  // its mark is cleared on screen
  buttons["solid"]->SetPeer(nullptr);
}

// Three clicks leave one log entry: the first hits the already checked "solid", the second moves
// the mark, and the third hits "clearr" when it is already checked.
TEST_F(RadioGroup, ClickOnCheckedRaisesNothing) {
  buttons["solid"]->UserClick();
  buttons["clearr"]->UserClick();
  buttons["clearr"]->UserClick();
  EXPECT_EQ(CheckedOnes(), "clearr ");
  EXPECT_EQ(log.entries, std::vector<std::string>{"Click clearr"});
}

TEST_F(RadioGroup, OnlyTheCheckedButtonIsATabStop) {
  EXPECT_EQ(TabStops(), "solid ");
  buttons["horizontal"]->UserClick();
  EXPECT_EQ(TabStops(), "horizontal ");
}

// The lone button has no owner and is declared after its parent form, so it is destroyed before
// that form.
TEST_F(RadioGroup, ButtonsOfAnotherParentAreAnotherGroup) {
  ui::TForm other(nullptr);
  TRadioButton lone(nullptr);
  lone.SetParent(&other);
  lone.UserClick();
  EXPECT_EQ(CheckedOnes(), "solid ");
  EXPECT_TRUE(lone.Checked());
}

// The same SetChecked call that is silent between BeginLoading and EndLoading in the fixture
// raises a click here.
TEST_F(RadioGroup, CheckedFromCodeAfterLoadingActsAsAClick) {
  buttons["horizontal"]->SetChecked(true);
  EXPECT_EQ(CheckedOnes(), "horizontal ");
  EXPECT_EQ(log.entries, std::vector<std::string>{"Click horizontal"});
}

}  // namespace
