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
using inputrules::Step;

// Turns each row of the input-rules table into one test. A fresh Player builds the window in a
// headless session, hangs a focus-recording peer on each control, and passes the row's steps in
// order to the button, slider or list routine that fits the control's type. Those routines
// translate the table's words into the models' User... calls and keep what a native widget would
// hold itself: the focus and each list's scroll position. After the last step the traced events
// are compared with the row, then the state the row asks about. Words the routines do not know
// mostly throw, so a mistyped step fails its row.
ui::Key KeyNamed(std::string name) {
  if (name.rfind("ctrl+", 0) == 0) name = name.substr(5);  // the models read no modifier
  static const std::map<std::string, ui::Key> keys{
      {"Space", ui::key::Space}, {"Return", ui::key::Return}, {"Left", ui::key::Left},
      {"Right", ui::key::Right}, {"Up", ui::key::Up},         {"Down", ui::key::Down},
      {"PageUp", ui::key::PageUp}, {"PageDown", ui::key::PageDown}, {"Home", ui::key::Home},
      {"End", ui::key::End}};
  if (keys.count(name)) return keys.at(name);
  // A capital letter stands for its own character code, so "A" gives 65. Lower-case letters,
  // digits and longer unknown names fall through to the throw.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<ui::Key>(name[0]);
  throw std::runtime_error("unknown key " + name);
}

// A missing argument means the left button, and so does any name other than "right" or "middle".
ui::TMouseButton ButtonNamed(const std::vector<std::string>& args, size_t at) {
  const std::string name = at < args.size() ? args[at] : "left";
  return name == "right" ? ui::mbRight : name == "middle" ? ui::mbMiddle : ui::mbLeft;
}

// Stands for a native control: remembers which control the model last gave the focus.
class FocusPeer : public ui::ControlPeer {
 public:
  FocusPeer(std::string name, std::string& focused) : name_(std::move(name)), focused_(focused) {}
  void Changed(ui::Change) override {}
  void TakeFocus() override { focused_ = name_; }

 private:
  std::string name_;
  // Shared by all peers of one Player, so the control that took the focus last is the one State
  // reports.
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
      // The control keeps a raw pointer to its peer. Holding the peers through unique_ptr keeps
      // those addresses valid when the vector grows.
      peers_.push_back(std::make_unique<FocusPeer>(control->Name(), focused_));
      control->SetPeer(peers_.back().get());
    }
  }
  // Members are destroyed in reverse order, so peers_ goes before session_, which supplied the
  // window. Without detaching, the controls would be left pointing at destroyed peers while the
  // window still exists.
  ~Player() {
    for (ui::TControl* control : window_->Controls()) control->SetPeer(nullptr);
  }

  void Play(const Step& step) {
    ui::TControl* control = Find(step.control);
    if (auto* button = dynamic_cast<ui::ButtonControl*>(control)) PlayButton(*button, step);
    else if (auto* slider = dynamic_cast<ui::TTrackBar*>(control)) PlaySlider(*slider, step);
    else if (auto* list = dynamic_cast<ui::TColorListBox*>(control)) PlayList(*list, step);
    else throw std::runtime_error("no input for " + step.control);
  }

  std::vector<std::string> Events() { return trace_->Take(); }

  // "focus" and "checked" are keywords; anything else is taken as a control name, and Find throws
  // if there is none. The "(unknown check" text is therefore reached only for an existing control
  // that is neither slider nor colour list, and it shows up as a mismatch in the test.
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

  void PlayButton(ui::ButtonControl& button, const Step& step) {
    const auto& a = step.args;
    if (step.verb == "click") {
      button.UserMouseDown(ButtonNamed(a, 0));
      button.UserMouseUp(ButtonNamed(a, 0), true);
    } else if (step.verb == "dclick") {
      // A double click is played as two complete press and release pairs.
      for (int i = 0; i < 2; ++i) {
        button.UserMouseDown(ui::mbLeft);
        button.UserMouseUp(ui::mbLeft, true);
      }
    } else if (step.verb == "press") {
      button.UserMouseDown(ui::mbLeft);
    } else if (step.verb == "release") {
      const int x = std::stoi(a.at(0)), y = std::stoi(a.at(1));
      // The coordinates are relative to the button, with right and bottom edges excluded: on a
      // button 125 wide, x = 124 is still inside and x = 125 is outside.
      button.UserMouseUp(ui::mbLeft, x >= 0 && y >= 0 && x < button.Width() && y < button.Height());
    } else if (step.verb == "key") {
      // A key reaches a native control only when it has the focus, so the step sets the focus
      // first. It must precede the key calls, or it would overwrite a focus change the model makes
      // in answer to the key.
      focused_ = button.Name();
      button.UserKeyDown(KeyNamed(a.at(0)));
      button.UserKeyUp(KeyNamed(a.at(0)));
    } else if (step.verb != "move") {
      // "move" is accepted for buttons but passes nothing to the model; other unknown verbs throw.
      throw std::runtime_error("no " + step.verb + " for a button");
    }
  }

  void PlaySlider(ui::TTrackBar& slider, const Step& step) {
    const auto& a = step.args;
    if (step.verb == "key") {
      focused_ = slider.Name();
      slider.UserKeyDown(KeyNamed(a.at(0)));
    } else if (step.verb == "channel") {
      const int value = std::stoi(a.at(0));
      // The argument is a slider value, not a pixel. With the slider at 5, a press at 9 lands in
      // the channel after the thumb, one at 1 in the channel before it, and one at 5 on the thumb
      // itself.
      const auto part = value > slider.Position()   ? ui::TrackPart::ChannelAfter
                        : value < slider.Position() ? ui::TrackPart::ChannelBefore
                                                    : ui::TrackPart::Thumb;
      slider.UserMouseDown(ButtonNamed(a, 1), part);
      slider.UserMouseUp(ButtonNamed(a, 1), 0, 0, 0);
    } else if (step.verb == "drag") {
      slider.UserMouseDown(ui::mbLeft, ui::TrackPart::Thumb);
      // The first argument is where the drag starts, the others are its turning points. The
      // pointer passes through each value between them: "5 8 6" sends 6, 7, 8, 7, 6. Repeating a
      // point sends nothing.
      int at = std::stoi(a.at(0));
      for (size_t i = 1; i < a.size(); ++i) {
        const int target = std::stoi(a[i]);
        while (at != target) slider.UserMouseMove(at += target > at ? 1 : -1);
      }
      slider.UserMouseUp(ui::mbLeft, 0, 0, 0);
    } else {
      throw std::runtime_error("no " + step.verb + " for a slider");
    }
  }

  void PlayList(ui::TColorListBox& list, const Step& step) {
    const auto& a = step.args;
    // The view is made at the list's first step and kept by name, so the scroll position carries
    // over to later steps of the row.
    ui::ListView& view = views_[list.Name()];
    view.rowsShown = table_.rowsShown.at(list.Name());
    if (step.verb == "row" || step.verb == "drow") {
      // The row just below the whole ones counts as partly visible and is clicked where it is.
      // With topRow 0 and 11 rows shown, row 11 does not scroll, while row 12 moves topRow to 2.
      const int row = std::stoi(a.at(0));
      // As the window test does: a row shown not even in part is scrolled into view first.
      if (row < view.topRow || row > view.topRow + view.rowsShown) ShowRow(view, row);
      for (int i = 0; i < (step.verb == "drow" ? 2 : 1); ++i) {
        list.UserMouseDown(ButtonNamed(a, 1), row);
        list.UserMouseUp(ButtonNamed(a, 1), row);
      }
    } else if (step.verb == "key") {
      focused_ = list.Name();
      list.UserKeyDown(KeyNamed(a.at(0)), view);
      // Done after the key, so that the next key step starts from a view containing the selected
      // row. With nothing selected the index is negative and the view stays put.
      ShowRow(view, list.ItemIndex());
    } else {
      throw std::runtime_error("no " + step.verb + " for a colour list");
    }
  }

  // Scrolls as little as shows row whole.
  static void ShowRow(ui::ListView& view, int row) {
    if (row < 0) return;
    if (row < view.topRow) view.topRow = row;
    if (row >= view.topRow + view.rowsShown) view.topRow = row - view.rowsShown + 1;
  }

  // Held by reference, so the table must outlive the Player; the test passes the static one.
  const inputrules::Table& table_;
  formreplay::HeadlessSession session_;
  platno::TPelunkaKresli* window_ = nullptr;
  // Declared after session_, so the trace is destroyed while the session still exists.
  std::unique_ptr<inputrules::EventTrace> trace_;
  std::vector<std::unique_ptr<FocusPeer>> peers_;
  std::map<std::string, ui::ListView> views_;
  std::string focused_;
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
  Player player(Table());
  for (const Step& step : row.steps) player.Play(step);
  const auto events = player.Events();
  // A mismatch here does not stop the test, so the state checks below still report.
  EXPECT_TRUE(inputrules::EventsMatch(row.events, events))
      << "line " << row.line << ": " << row.input << "\n  events " << inputrules::Joined(events) << "\n  expected "
      << inputrules::Joined(row.events);
  for (const auto& [what, expected] : row.after)
    EXPECT_EQ(player.State(what), expected) << "line " << row.line << ": " << row.input << ", " << what;
}

// Tests are named after the table line, for example "line12". Names must be unique within the
// suite, so two rows may not carry the same line number.
INSTANTIATE_TEST_SUITE_P(Table, InputRules, testing::ValuesIn(InputRules::Table().rows),
                         [](const testing::TestParamInfo<Row>& info) { return "line" + std::to_string(info.param.line); });

}  // namespace
