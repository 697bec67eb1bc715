// input-rules-plan TABLE OUT: the input-rules table turned into X input for the Windows
// program, which shows no event trace: the rows are played one after another in one program
// start, each followed by a stroke of the current tool in a cell of its own, and the drawing
// area is compared at checkpoints with the picture of the models that played the same rows in
// the same order (the shadow): a differential test of the Windows program against the models,
// not of each row from the start state. The shadow also tells what the X input needs to know:
// which control has the focus, which rows a colour list shows, where a slider's thumb stands.
//
// A key for a radio button that is no tab stop (not checked) follows a click on it, the only
// way to give it the focus: such a row is played from where that click leaves the window.
//
// Writes to stdout one step a line, which play-input-rules carries out:
//   xdotool ARGS...          X input, in screen pixels
//   check NAME               the drawing area must equal OUT/NAME.ppm
//   played LINE INPUT        a row played
//   left-out LINE REASON     a row that cannot be played from outside
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CanvasScript.h"
#include "FocusPeers.h"
#include "HeadlessWindow.h"
#include "InputTable.h"
#include "Player.h"
#include "WindowPlaces.h"
#include "ui/Controls.h"

namespace {

using useractions::UserAction;
using useractions::Verb;
using window_places::kClientArea;

// Colour-list rows are the font's text height and 2 pixels under wine: 27 with Purisa at 15
// pixels; the first row starts inside the list's 2-pixel border.
constexpr int kRowHeight = 27;
constexpr int kListBorder = 2;
// A spot of bare window background: keys go to the window under the pointer.
constexpr int kBackgroundX = 285, kBackgroundY = 300;
// The native slider's channel: where a click lands in it, below the thumb's middle, and how
// far its ends lie inside the control.
constexpr int kChannelY = 11, kChannelInset = 13, kThumbHalf = 6;

window_places::Place PlaceOf(const std::string& name) {
  for (const auto& row : window_places::kControls)
    if (row.name == name) return row.place;
  throw std::runtime_error("no place for " + name);
}

const char* XButton(ui::TMouseButton button) {
  return button == ui::mbRight ? "3" : button == ui::mbMiddle ? "2" : "1";
}

std::string XKey(const useractions::KeyPress& press) {
  static const std::pair<ui::Key, const char*> names[] = {
      {ui::key::Space, "space"}, {ui::key::Return, "Return"}, {ui::key::Left, "Left"},   {ui::key::Right, "Right"},
      {ui::key::Up, "Up"},       {ui::key::Down, "Down"},     {ui::key::PageUp, "Prior"}, {ui::key::PageDown, "Next"},
      {ui::key::Home, "Home"},   {ui::key::End, "End"}};
  std::string name(1, static_cast<char>(std::tolower(static_cast<int>(press.key))));
  for (const auto& [key, xName] : names)
    if (key == press.key) name = xName;
  return press.ctrl ? "ctrl+" + name : name;
}

// A row that cannot be played from outside: why.
struct LeftOut {
  std::string reason;
};

// The models of the window, playing what the Windows program is given.
class Shadow {
 public:
  explicit Shadow(const inputrules::Table& table) {
    window_ = session_.NewWindow<platno::TPelunkaKresli>();
    focus_ = std::make_unique<inputrules::FocusPeers>(*window_);
    player_ = std::make_unique<formreplay::Player>(*window_, *window_->Image1);
    for (const auto& [list, rows] : table.rowsShown) player_->ShowRows(list, rows);
    // The program gives the first control in tab order the focus when its window shows.
    focus_->NativeFocus(window_->TabList().front()->Name());
  }

  // The X input for action in the shadow's present state; then the shadow plays it.
  std::vector<std::string> Play(const UserAction& action) {
    if (action.verb == Verb::Key && !IsTabStop(action.control) &&
        dynamic_cast<ui::TRadioButton*>(Named(action.control))) {
      // Only a click gives a radio button that is not checked the focus; the shadow plays it too.
      UserAction click;
      click.control = action.control;
      std::vector<std::string> steps = Play(click);
      for (std::string& step : Play(action)) steps.push_back(std::move(step));
      return steps;
    }
    std::vector<std::string> steps = Translate(action);
    player_->Play(action);
    const bool leftPress = action.button == ui::mbLeft &&
                           (action.verb == Verb::Click || action.verb == Verb::DoubleClick || action.verb == Verb::Press ||
                            action.verb == Verb::Row || action.verb == Verb::DoubleRow || action.verb == Verb::Channel);
    if (leftPress && dynamic_cast<ui::TWinControl*>(Named(action.control))) focus_->NativeFocus(action.control);
    return steps;
  }

  const graphics::TBitmap& Picture() const { return window_->Image1->Picture(); }

 private:
  ui::TControl* Named(const std::string& name) const {
    for (ui::TControl* control : window_->Controls())
      if (control->Name() == name) return control;
    return nullptr;
  }

  bool IsTabStop(const std::string& name) const {
    const auto stops = window_->TabList();
    return std::any_of(stops.begin(), stops.end(), [&](auto* c) { return c->Name() == name; });
  }

  static std::string At(int clientX, int clientY) {
    return "mousemove " + std::to_string(kClientArea.left + clientX) + " " + std::to_string(kClientArea.top + clientY);
  }

  std::string AtControl(const std::string& name, int x, int y) const {
    const auto place = PlaceOf(name);
    return At(place.left + x, place.top + y);
  }

  std::string Middle(const std::string& name) const {
    const auto place = PlaceOf(name);
    return AtControl(name, place.width / 2, place.height / 2);
  }

  std::vector<std::string> Translate(const UserAction& action) const {
    const std::string button = XButton(action.button);
    switch (action.verb) {
      case Verb::Click:
        return {Middle(action.control) + " click " + button};
      case Verb::DoubleClick:
        return {(action.at ? AtControl(action.control, action.at->x, action.at->y) : Middle(action.control)) +
                " click --repeat 2 --delay 80 1"};
      case Verb::Press:
        return {AtControl(action.control, action.at->x, action.at->y) + " mousedown " + button};
      case Verb::Move:
        return {AtControl(action.control, action.at->x, action.at->y)};
      case Verb::Release:
        return {AtControl(action.control, action.at->x, action.at->y) + " mouseup " + button};
      case Verb::Key:
        return Key(action);
      case Verb::Row:
      case Verb::DoubleRow:
        return {Row(action) + (action.verb == Verb::DoubleRow ? " click --repeat 2 --delay 80 " : " click ") + button};
      case Verb::Channel:
        return {Channel(action) + " click " + button};
      case Verb::Drag:
      case Verb::Slide:
        throw LeftOut{"the native slider's thumb is not where the models' values put it to the pixel"};
      case Verb::Select:
        throw LeftOut{"select: the table names rows"};
      case Verb::Resize:
        throw LeftOut{"no window manager to resize the window"};
    }
    return {};
  }

  // The focus is moved by Tab along the tab stops, which changes nothing but the focus; a
  // control that is no tab stop (a radio button not checked) would need a click.
  std::vector<std::string> Key(const UserAction& action) const {
    std::vector<std::string> steps{At(kBackgroundX, kBackgroundY)};
    const auto stops = window_->TabList();
    const auto from = std::find_if(stops.begin(), stops.end(), [&](auto* c) { return c->Name() == focus_->Focused(); });
    const auto to = std::find_if(stops.begin(), stops.end(), [&](auto* c) { return c->Name() == action.control; });
    if (to == stops.end()) throw LeftOut{action.control + " is no tab stop: only a click would give it the focus"};
    if (from == stops.end()) throw LeftOut{"the focus is on " + focus_->Focused() + ", no tab stop"};
    const auto tabs = (to - from + stops.size()) % stops.size();
    for (std::size_t i = 0; i < tabs; ++i) steps.push_back("key Tab");
    steps.push_back("key " + XKey(action.key));
    return steps;
  }

  std::string Row(const UserAction& action) const {
    const ui::ListView& view = player_->View(action.control);
    const int shown = action.values.front() - view.topRow;
    if (shown < 0 || shown >= view.rowsShown)
      throw LeftOut{"row " + std::to_string(action.values.front()) + " is not shown whole: the native list scrolls its own way"};
    return AtControl(action.control, 52, kListBorder + shown * kRowHeight + kRowHeight / 2);
  }

  // Where the thumb stands, as the native slider lays out its channel.
  std::string Channel(const UserAction& action) const {
    const auto* slider = dynamic_cast<const ui::TTrackBar*>(Named(action.control));
    const auto place = PlaceOf(action.control);
    const int span = place.width - 2 * kChannelInset;
    const int thumb = kChannelInset + (slider->Position() - slider->Min()) * span / std::max(1, slider->Max() - slider->Min());
    const int value = action.values.front();
    const int x = value > slider->Position() ? place.width - kChannelInset / 2 : kChannelInset / 2;
    if (value == slider->Position() || std::abs(x - thumb) <= kThumbHalf + 2)
      throw LeftOut{"a click on the thumb: its place is not known to the pixel"};
    return AtControl(action.control, x, kChannelY);
  }

  formreplay::HeadlessSession session_;
  platno::TPelunkaKresli* window_ = nullptr;
  std::unique_ptr<inputrules::FocusPeers> focus_;
  std::unique_ptr<formreplay::Player> player_;
};

// The stroke after the row with index i: a drag with the window's current tool in a cell of
// its own, so that what the row set (colours, width, fill, tool) shows in the picture.
std::vector<UserAction> Stroke(int i) {
  const int x = 8 + (i % 12) * 50, y = 8 + (i / 12) * 48;
  return useractions::ParseUserActions("press Image1 " + std::to_string(x) + " " + std::to_string(y) + "; move Image1 " +
                                       std::to_string(x + 36) + " " + std::to_string(y + 30) + "; release Image1 " +
                                       std::to_string(x + 36) + " " + std::to_string(y + 30));
}

bool Clears(const inputrules::Row& row) {
  return std::any_of(row.actions.begin(), row.actions.end(), [](const UserAction& a) { return a.control == "zmaz"; });
}

// Before the table: a pen colour that shows on the black picture, so that the strokes of the
// first rows show too (the pen is black at start).
const std::vector<UserAction>& Prologue() {
  static const auto actions = useractions::ParseUserActions("row ColorListBox1 5");
  return actions;
}

// A shadow of the program after the prologue and the rows played so far, each with its stroke.
std::unique_ptr<Shadow> ShadowAfter(const inputrules::Table& table, const std::vector<const inputrules::Row*>& played) {
  auto shadow = std::make_unique<Shadow>(table);
  for (const UserAction& action : Prologue()) shadow->Play(action);
  for (std::size_t i = 0; i < played.size(); ++i) {
    for (const UserAction& action : played[i]->actions) shadow->Play(action);
    for (const UserAction& action : Stroke(static_cast<int>(i))) shadow->Play(action);
  }
  return shadow;
}

// The X input for row and its stroke, played on shadow; throws LeftOut when a step of row
// cannot be played, and shadow is then part way through the row.
std::vector<std::string> Steps(const inputrules::Row& row, int index, Shadow& shadow) {
  std::vector<std::string> steps;
  for (const UserAction& action : row.actions)
    for (std::string& step : shadow.Play(action)) steps.push_back(std::move(step));
  for (const UserAction& action : Stroke(index))
    for (std::string& step : shadow.Play(action)) steps.push_back(std::move(step));
  return steps;
}

bool WritePicture(const Shadow& shadow, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  canvas_script::WritePpm(out, shadow.Picture());
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: input-rules-plan TABLE OUT\n";
    return 2;
  }
  const inputrules::Table table = inputrules::ReadTable(argv[1]);
  const std::string out = argv[2];
  std::vector<const inputrules::Row*> played;
  auto shadow = std::make_unique<Shadow>(table);
  for (const UserAction& action : Prologue())
    for (const std::string& step : shadow->Play(action)) std::cout << "xdotool " << step << '\n';
  int checks = 0;
  for (const inputrules::Row& row : table.rows) {
    if (Clears(row) && !played.empty()) {
      const std::string name = "expected-" + std::to_string(++checks);
      if (!WritePicture(*shadow, out + "/" + name + ".ppm")) return 1;
      std::cout << "check " << name << '\n';
    }
    try {
      for (const std::string& step : Steps(row, static_cast<int>(played.size()), *shadow))
        std::cout << "xdotool " << step << '\n';
      std::cout << "played " << row.line << ' ' << row.input << '\n';
      played.push_back(&row);
    } catch (const LeftOut& why) {
      std::cout << "left-out " << row.line << ' ' << why.reason << '\n';
      shadow = ShadowAfter(table, played);
    }
  }
  if (!WritePicture(*shadow, out + "/expected-end.ppm")) return 1;
  std::cout << "check expected-end\n";
  return 0;
}
