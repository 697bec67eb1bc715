// libFuzzer target over form scripts: the sketch window built headlessly as the program builds
// it, then any user actions of UserActions.h played on it (clicks and keys on every control,
// list rows, slider channels and drags, presses, moves and releases anywhere, resizes to any
// size). ASan and UBSan watch
// the whole tree: controls, event rules, handlers, canvas. A line that does not parse, or
// names a control or entry the window does not have, is left out and the rest is played,
// so that bad words and good actions meet in one input.
//
// Besides faults, the user can never make a handler throw, change the drawing area's size
// or give the window a size beyond its bounds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "HeadlessWindow.h"
#include "Player.h"
#include "Script.h"

namespace {

void CheckWindow(formreplay::HeadlessSession& session, const platno::TPelunkaKresli& window) {
  const graphics::TBitmap& picture = window.Image1->Picture();
  if (!session.Backend().exceptionReports.empty() || !session.Backend().fatalReports.empty()) std::abort();
  if (picture.Width() != 608 || picture.Height() != 496) std::abort();
  if (window.ClientWidth() < 0 || window.ClientWidth() > ui::TForm::kMaxClientSize) std::abort();
  if (window.ClientHeight() < 0 || window.ClientHeight() > ui::TForm::kMaxClientSize) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  formreplay::HeadlessSession session;
  platno::TPelunkaKresli* window = session.NewWindow<platno::TPelunkaKresli>();
  if (!window) std::abort();
  formreplay::Player player(*window, *window->Image1);
  formreplay::ForEachLine(text, [&](std::string_view line) {
    player.PlayIfValid(line);
    CheckWindow(session, *window);
  });
  return 0;
}
