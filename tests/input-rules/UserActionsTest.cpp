// The language of user actions: what a script means, and the scripts it refuses before any
// driver plays them.
#include <gtest/gtest.h>

#include <string>

#include "UserActions.h"

namespace {

using inputrules::ActionError;
using inputrules::ParseUserActions;
using inputrules::Verb;

TEST(UserActions, ReadsEachActionWithItsDefaults) {
  const auto actions = ParseUserActions(
      " click zmaz; press Image1 -5 7 right ;move Image1 10 20;key ColorListBox2 ctrl+Space;"
      "drow ColorListBox1 3 middle; drag TrackBar1 5 8 2; dclick guma;; key TrackBar1 G");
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

struct BadCase {
  const char* script;
  const char* problem;  // the end of the message
};

TEST(UserActions, RefusesWhatNoDriverCouldPlayAndSaysWhy) {
  const BadCase cases[] = {
      {"tap zmaz", "'tap zmaz': no action tap"},
      {"click", "'click': a control wanted"},
      {"press Image1 10", "'press Image1 10': Y wanted"},
      {"move Image1 10 2x", "'move Image1 10 2x': Y wanted, not 2x"},
      {"click zmaz twice", "'click zmaz twice': left, right or middle wanted, not twice"},
      {"move Image1 1 2 left", "'move Image1 1 2 left': more words than the action takes"},
      {"key zmaz Enter", "'key zmaz Enter': no key Enter"},
      {"key zmaz a", "'key zmaz a': no key a"},
      {"drag TrackBar1", "'drag TrackBar1': a value wanted"},
      {"click zmaz; row ColorListBox1", "'row ColorListBox1': an entry wanted"},
  };
  for (const BadCase& c : cases) {
    try {
      ParseUserActions(c.script);
      ADD_FAILURE() << c.script << ": no error";
    } catch (const ActionError& error) {
      EXPECT_EQ(std::string(error.what()), c.problem);
    }
  }
}

}  // namespace
