// The input-rules table played through the control models of the real window: each row's raw
// input handed to the models' entry points as a back end hands it, from the start state.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "EventTrace.h"
#include "HeadlessWindow.h"
#include "InputTable.h"

namespace {

using inputrules::Row;
using inputrules::UserAction;
using inputrules::Verb;

// Stands for a native control: remembers which control the model last gave the focus.
class FocusPeer : public ui::ControlPeer {
 public:
  FocusPeer(std::string name, std::string& focused) : name_(std::move(name)), focused_(focused) {}
  void Changed(ui::Change) override {}
  void TakeFocus() override { focused_ = name_; }

 private:
  std::string name_;
  std::string& focused_;
};

// The window, its event trace, the focus and what each colour list shows, as a back end
// would keep them: a selected row is scrolled into view as a native list does.
class Player {
 public:
  explicit Player(const inputrules::Table& table) : table_(table) {
    window_ = session_.NewWindow<platno::TPelunkaKresli>();
    trace_ = std::make_unique<inputrules::EventTrace>(*window_);
    for (ui::TControl* control : window_->Controls()) {
      peers_.push_back(std::make_unique<FocusPeer>(control->Name(), focused_));
      control->SetPeer(peers_.back().get());
    }
  }
  ~Player() {
    for (ui::TControl* control : window_->Controls()) control->SetPeer(nullptr);
  }

  void Play(const UserAction& action) {
    ui::TControl* control = Find(action.control);
    if (auto* button = dynamic_cast<ui::ButtonControl*>(control)) PlayButton(*button, action);
    else if (auto* slider = dynamic_cast<ui::TTrackBar*>(control)) PlaySlider(*slider, action);
    else if (auto* list = dynamic_cast<ui::TColorListBox*>(control)) PlayList(*list, action);
    else throw std::runtime_error("no input for " + action.control);
  }

  std::vector<std::string> Events() { return trace_->Take(); }

  std::string State(const std::string& what) const {
    if (what == "focus") return focused_;
    if (what == "checked") {
      for (ui::TControl* c : window_->Controls())
        if (auto* radio = dynamic_cast<ui::TRadioButton*>(c); radio && radio->Checked()) return radio->Name();
      return "none";
    }
    ui::TControl* component = Find(what);
    if (auto* slider = dynamic_cast<ui::TTrackBar*>(component)) return std::to_string(slider->Position());
    if (auto* list = dynamic_cast<ui::TColorListBox*>(component))
      return list->ItemIndex() < 0 ? "none" : list->ItemCaption(list->ItemIndex());
    return "(unknown check " + what + ")";
  }

 private:
  ui::TControl* Find(const std::string& name) const {
    for (ui::TControl* c : window_->Controls())
      if (c->Name() == name) return c;
    throw std::runtime_error("no control " + name);
  }

  // The models read no modifier keys: ctrl+KEY reaches them as KEY.
  void PlayButton(ui::ButtonControl& button, const UserAction& action) {
    switch (action.verb) {
      case Verb::Click:
        button.UserMouseDown(action.button);
        button.UserMouseUp(action.button, true);
        break;
      case Verb::DoubleClick:
        for (int i = 0; i < 2; ++i) {
          button.UserMouseDown(ui::mbLeft);
          button.UserMouseUp(ui::mbLeft, true);
        }
        break;
      case Verb::Press:
        button.UserMouseDown(action.button);
        break;
      case Verb::Release: {
        const auto [x, y] = *action.at;
        button.UserMouseUp(action.button, x >= 0 && y >= 0 && x < button.Width() && y < button.Height());
        break;
      }
      case Verb::Key:
        focused_ = button.Name();
        button.UserKeyDown(action.key.key);
        button.UserKeyUp(action.key.key);
        break;
      case Verb::Move:
        break;
      default:
        throw std::runtime_error("no such action for a button: " + action.control);
    }
  }

  void PlaySlider(ui::TTrackBar& slider, const UserAction& action) {
    if (action.verb == Verb::Key) {
      focused_ = slider.Name();
      slider.UserKeyDown(action.key.key);
    } else if (action.verb == Verb::Channel) {
      const int value = action.values.front();
      const auto part = value > slider.Position()   ? ui::TrackPart::ChannelAfter
                        : value < slider.Position() ? ui::TrackPart::ChannelBefore
                                                    : ui::TrackPart::Thumb;
      slider.UserMouseDown(action.button, part);
      slider.UserMouseUp(action.button, 0, 0, 0);
    } else if (action.verb == Verb::Drag) {
      slider.UserMouseDown(ui::mbLeft, ui::TrackPart::Thumb);
      int at = action.values.front();
      for (int target : action.values)
        while (at != target) slider.UserMouseMove(at += target > at ? 1 : -1);
      slider.UserMouseUp(ui::mbLeft, 0, 0, 0);
    } else {
      throw std::runtime_error("no such action for a slider: " + action.control);
    }
  }

  void PlayList(ui::TColorListBox& list, const UserAction& action) {
    ui::ListView& view = views_[list.Name()];
    view.rowsShown = table_.rowsShown.at(list.Name());
    if (action.verb == Verb::Row || action.verb == Verb::DoubleRow) {
      const int row = action.values.front();
      // As the window test does: a row shown not even in part is scrolled into view first.
      if (row < view.topRow || row > view.topRow + view.rowsShown) ShowRow(view, row);
      for (int i = 0; i < (action.verb == Verb::DoubleRow ? 2 : 1); ++i) {
        list.UserMouseDown(action.button, row);
        list.UserMouseUp(action.button, row);
      }
    } else if (action.verb == Verb::Key) {
      focused_ = list.Name();
      list.UserKeyDown(action.key.key, view);
      ShowRow(view, list.ItemIndex());
    } else {
      throw std::runtime_error("no such action for a colour list: " + action.control);
    }
  }

  // Scrolls as little as shows row whole.
  static void ShowRow(ui::ListView& view, int row) {
    if (row < 0) return;
    if (row < view.topRow) view.topRow = row;
    if (row >= view.topRow + view.rowsShown) view.topRow = row - view.rowsShown + 1;
  }

  const inputrules::Table& table_;
  formreplay::HeadlessSession session_;
  platno::TPelunkaKresli* window_ = nullptr;
  std::unique_ptr<inputrules::EventTrace> trace_;
  std::vector<std::unique_ptr<FocusPeer>> peers_;
  std::map<std::string, ui::ListView> views_;
  std::string focused_;
};

class InputRules : public testing::TestWithParam<Row> {
 public:
  static const inputrules::Table& Table() {
    static const inputrules::Table table = inputrules::ReadDefaultTable();
    return table;
  }
};

TEST_P(InputRules, RaiseTheTablesEventsAndShowItsState) {
  const Row& row = GetParam();
  Player player(Table());
  for (const UserAction& action : row.actions) player.Play(action);
  const auto events = player.Events();
  EXPECT_TRUE(inputrules::EventsMatch(row.events, events))
      << "line " << row.line << ": " << row.input << "\n  events " << inputrules::Joined(events) << "\n  expected "
      << inputrules::Joined(row.events);
  for (const auto& [what, expected] : row.after)
    EXPECT_EQ(player.State(what), expected) << "line " << row.line << ": " << row.input << ", " << what;
}

INSTANTIATE_TEST_SUITE_P(Table, InputRules, testing::ValuesIn(InputRules::Table().rows),
                         [](const testing::TestParamInfo<Row>& info) { return "line" + std::to_string(info.param.line); });

}  // namespace
