// The language of user actions: what a script means, and the scripts it refuses before any
// driver plays them.
#include <gtest/gtest.h>

#include <string>

#include "UserActions.h"

namespace {

using useractions::ActionError;
using useractions::ParseUserActions;
using useractions::Verb;

TEST(UserActions, ReadsEachActionWithItsDefaults) {
  const auto actions = ParseUserActions(
      " click zmaz; press Image1 -5 7 right ; move Image1 10 20;\tkey ColorListBox2 ctrl+Space; "
      "drow ColorListBox1 3 middle; drag TrackBar1 5 8 2; dclick guma; ; key TrackBar1 G");
  ASSERT_EQ(actions.size(), 8u);
  EXPECT_EQ(actions[0].verb, Verb::Click);
  EXPECT_EQ(actions[0].control, "zmaz");
  EXPECT_EQ(actions[0].button, ui::mbLeft);
  EXPECT_FALSE(actions[0].at);
  EXPECT_EQ(actions[1].verb, Verb::Press);
  EXPECT_EQ(actions[1].button, ui::mbRight);
  ASSERT_TRUE(actions[1].at);
  EXPECT_EQ(actions[1].at->x, -5);
  EXPECT_EQ(actions[1].at->y, 7);
  EXPECT_EQ(actions[3].key.key, ui::key::Space);
  EXPECT_TRUE(actions[3].key.ctrl);
  EXPECT_EQ(actions[4].verb, Verb::DoubleRow);
  EXPECT_EQ(actions[4].values, std::vector<int>{3});
  EXPECT_EQ(actions[4].button, ui::mbMiddle);
  EXPECT_EQ(actions[5].values, (std::vector<int>{5, 8, 2}));
  EXPECT_EQ(actions[6].verb, Verb::DoubleClick);
  EXPECT_FALSE(actions[6].at);
  EXPECT_EQ(actions[7].key.key, ui::Key{'G'});
  EXPECT_FALSE(actions[7].key.ctrl);
}

// A ';' inside a word is the word's: form-replay's scripts name controls without separators.
TEST(UserActions, SeparatesActionsOnlyAtASemicolonThatEndsAWord) {
  const auto actions = ParseUserActions("click a;b; select ColorListBox1 x;y");
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].control, "a;b");
  EXPECT_EQ(actions[1].caption, "x;y");
}

// form-replay's words for the drawing area are short forms of the table's: one typed action.
TEST(UserActions, ReadsTheDrawingAreasShortFormsAsTheLongOnes) {
  const char* pairs[][2] = {
      {"down right 5 -6", "press Image1 5 -6 right"},
      {"move 700 8", "move Image1 700 8"},
      {"up middle 3 4", "release Image1 3 4 middle"},
  };
  for (const auto& [shortForm, longForm] : pairs) {
    const auto a = ParseUserActions(shortForm), b = ParseUserActions(longForm);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].verb, b[0].verb) << shortForm;
    EXPECT_EQ(a[0].control, b[0].control) << shortForm;
    EXPECT_EQ(a[0].button, b[0].button) << shortForm;
    EXPECT_EQ(a[0].at->x, b[0].at->x) << shortForm;
    EXPECT_EQ(a[0].at->y, b[0].at->y) << shortForm;
  }
}

TEST(UserActions, ReadsAScriptOfLinesWithCommentsAndNumbersThem) {
  const auto actions = ParseUserActions(
      "# a script\nselect ColorListBox1 clRed   # the pen\n\nslide TrackBar1 6; click obdlznik\nresize 300 0");
  ASSERT_EQ(actions.size(), 4u);
  EXPECT_EQ(actions[0].verb, Verb::Select);
  EXPECT_EQ(actions[0].caption, "clRed");
  EXPECT_EQ(actions[0].line, 2);
  EXPECT_EQ(actions[1].verb, Verb::Slide);
  EXPECT_EQ(actions[1].values, std::vector<int>{6});
  EXPECT_EQ(actions[2].line, 4);
  EXPECT_EQ(actions[3].verb, Verb::Resize);
  EXPECT_EQ(actions[3].control, "");
  EXPECT_EQ(actions[3].values, (std::vector<int>{300, 0}));
  EXPECT_EQ(actions[3].line, 5);
}

struct BadCase {
  const char* script;
  const char* problem;  // the end of the message
};

TEST(UserActions, RefusesWhatNoDriverCouldPlayAndSaysWhy) {
  const BadCase cases[] = {
      {"tap zmaz", "unknown command 'tap'"},
      {"click", "a control wanted"},
      {"press Image1 10", "Y wanted"},
      {"move Image1 10 2x", "Y wanted, not '2x'"},
      {"click zmaz twice", "left, right or middle wanted, not 'twice'"},
      {"move Image1 1 2 left", "more words than the action takes: 'left'"},
      {"key zmaz Enter", "no key 'Enter'"},
      {"key zmaz a", "no key 'a'"},
      {"drag TrackBar1", "a value wanted"},
      {"click zmaz; row ColorListBox1", "an entry wanted"},
      {"down 5 5 5", "left, right or middle wanted, not '5'"},
      {"up left 5", "Y wanted"},
      {"move 10", "X wanted"},
      {"select ColorListBox1", "a caption wanted"},
      {"slide TrackBar1 7 8", "more words than the action takes: '8'"},
      {"resize 16385 10", "a client size is 0..16384, not '16385'"},
      {"resize 10 -1", "a client size is 0..16384, not '-1'"},
      {"key zmaz \x1b[2J", "no key '\\x1B[2J'"},
  };
  for (const BadCase& c : cases) {
    try {
      ParseUserActions(c.script);
      ADD_FAILURE() << c.script << ": no error";
    } catch (const ActionError& error) {
      EXPECT_EQ(std::string(error.what()), c.problem);
    }
  }
  try {
    ParseUserActions("click zmaz\n# fine\nclick guma; key guma Tab");
    ADD_FAILURE() << "no error for Tab";
  } catch (const ActionError& error) {
    EXPECT_EQ(error.Line(), 3);
  }
}

}  // namespace
