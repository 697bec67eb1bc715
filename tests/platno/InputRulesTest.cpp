// The input-rules table played through the control models of the real window: each row's raw
// input handed to the models' entry points by the models' player (tools/form-replay), as a
// back end hands it, from the start state.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "EventTrace.h"
#include "FocusPeers.h"
#include "HeadlessWindow.h"
#include "InputTable.h"
#include "Player.h"

namespace {

using inputrules::Row;
using useractions::UserAction;

// The window, its event trace and the focus as a back end would keep them; the actions are
// played by the models' player, which keeps what each colour list shows.
class Harness {
 public:
  explicit Harness(const inputrules::Table& table) {
    window_ = session_.NewWindow<platno::TPelunkaKresli>();
    trace_ = std::make_unique<inputrules::EventTrace>(*window_);
    focus_ = std::make_unique<inputrules::FocusPeers>(*window_);
    player_ = std::make_unique<formreplay::Player>(*window_, *window_->Image1);
    for (const auto& [list, rows] : table.rowsShown) player_->ShowRows(list, rows);
  }
  void Play(const UserAction& action) { player_->Play(action); }

  std::vector<std::string> Events() { return trace_->Take(); }

  std::string State(const std::string& what) const {
    if (what == "focus") return focus_->Focused();
    if (what == "checked") {
      for (ui::TControl* c : window_->Controls())
        if (auto* radio = dynamic_cast<ui::TRadioButton*>(c); radio && radio->Checked()) return radio->Name();
      return "none";
    }
    for (ui::TControl* component : window_->Controls()) {
      if (component->Name() != what) continue;
      if (auto* slider = dynamic_cast<ui::TTrackBar*>(component)) return std::to_string(slider->Position());
      if (auto* list = dynamic_cast<ui::TColorListBox*>(component))
        return list->ItemIndex() < 0 ? "none" : list->ItemCaption(list->ItemIndex());
    }
    return "(unknown check " + what + ")";
  }

 private:
  formreplay::HeadlessSession session_;
  platno::TPelunkaKresli* window_ = nullptr;
  std::unique_ptr<inputrules::EventTrace> trace_;
  std::unique_ptr<inputrules::FocusPeers> focus_;
  std::unique_ptr<formreplay::Player> player_;
};

class InputRules : public testing::TestWithParam<Row> {
 public:
  static const inputrules::Table& Table() {
    // Read once, at the first call, and then shared by the suite's parameter list and the tests.
    static const inputrules::Table table = inputrules::ReadDefaultTable();
    return table;
  }
};

TEST_P(InputRules, RaiseTheTablesEventsAndShowItsState) {
  const Row& row = GetParam();
  Harness window(Table());
  for (const UserAction& action : row.actions) window.Play(action);
  const auto events = window.Events();
  EXPECT_TRUE(inputrules::EventsMatch(row.events, events))
      << "line " << row.line << ": " << row.input << "\n  events " << inputrules::Joined(events) << "\n  expected "
      << inputrules::Joined(row.events);
  for (const auto& [what, expected] : row.after)
    EXPECT_EQ(window.State(what), expected) << "line " << row.line << ": " << row.input << ", " << what;
}

// Tests are named after the table line, for example "line12". Names must be unique within the
// suite, so two rows may not carry the same line number.
INSTANTIATE_TEST_SUITE_P(Table, InputRules, testing::ValuesIn(InputRules::Table().rows),
                         [](const testing::TestParamInfo<Row>& info) { return "line" + std::to_string(info.param.line); });

}  // namespace
