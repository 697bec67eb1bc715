// libFuzzer target over the history's step sequences: the sketch window built headlessly with
// the history recorder attached as the program attaches it, then lines of user actions (as in
// fuzz-form) mixed with the lines "undo" and "redo", which do what Ctrl+Z and Ctrl+Y do (and,
// as there, nothing while a drag goes on). ASan and UBSan watch the whole tree.
//
// Besides faults, the picture is held against a model of the history, a list of whole
// pictures, one per step, and where in it the window is:
// - a line that commits no step leaves the picture as it was (no change escapes the history);
// - undo and redo move one step and show exactly the picture that step showed;
// - undo and redo change only the picture: never the pen, the brush or the tool.
// The limits are set beyond what an input of libFuzzer's size can reach, so no step is dropped
// and the model needs no rule of its own for that (the unit tests hold the limits).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "HeadlessWindow.h"
#include "Player.h"
#include "Script.h"
#include "document/ChangeRecorder.h"
#include "platno/DrawingState.h"

namespace {

struct Settings {
  graphics::TColor penColor;
  std::int32_t penWidth;
  graphics::TColor brushColor;
  graphics::TBrushStyle brushStyle;
  platno::TRezim tool;

  static Settings Of(const graphics::TCanvas& canvas) {
    return {canvas.Pen.Color(), canvas.Pen.Width(), canvas.Brush.Color(), canvas.Brush.Style(), platno::rezim};
  }
  bool operator==(const Settings&) const = default;
};

bool SamePixels(const graphics::TBitmap& a, const graphics::TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(a.Width()) * sizeof(*a.ScanLine(0));
  for (std::int32_t y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.ScanLine(y), b.ScanLine(y), rowBytes) != 0) return false;
  return true;
}

class HistoryModel {
 public:
  HistoryModel(formreplay::HeadlessSession& session, platno::TPelunkaKresli& window)
      : session_(session),
        window_(window),
        recorder_(*window.Image1, *window.zmaz, document::HistoryLimits{1u << 20, std::size_t{1} << 40}),
        player_(window, *window.Image1) {
    pictures_.emplace_back(Snapshot());
  }

  void PlayLine(std::string_view line) {
    if (line == "undo" || line == "redo") {
      Move(line == "undo");
    } else {
      if (!player_.PlayIfValid(line)) return;  // a bad word: the line is left out
      Follow();
    }
    if (!session_.Backend().exceptionReports.empty() || !session_.Backend().fatalReports.empty()) std::abort();
  }

 private:
  document::PictureHistory& History() { return recorder_.History(); }
  const graphics::TBitmap& Picture() const { return window_.Image1->Picture(); }
  graphics::TBitmap Snapshot() const {
    graphics::TBitmap copy;
    copy.Assign(Picture());
    return copy;
  }

  // After a line of user actions: the steps it committed (a line may hold several drags; the
  // pictures between them are not known), or, with none and no drag open, the same picture.
  void Follow() {
    if (recorder_.DragInProgress()) return;
    const std::size_t steps = History().UndoCount();
    if (steps == at_) {
      if (History().RedoCount() != pictures_.size() - 1 - at_) std::abort();
      if (pictures_[at_] && !SamePixels(Picture(), *pictures_[at_])) std::abort();
      return;
    }
    if (steps < at_ || History().RedoCount() != 0) std::abort();
    pictures_.resize(at_ + 1);
    while (pictures_.size() < steps) pictures_.emplace_back(std::nullopt);
    pictures_.emplace_back(Snapshot());
    at_ = steps;
  }

  void Move(bool back) {
    if (recorder_.DragInProgress()) return;  // as the commands: nothing until the release
    const Settings before = Settings::Of(window_.Image1->Canvas());
    const bool moved = back ? History().Undo() : History().Redo();
    if (moved != (back ? at_ > 0 : at_ + 1 < pictures_.size())) std::abort();
    if (!moved) return;
    at_ = back ? at_ - 1 : at_ + 1;
    if (History().UndoCount() != at_) std::abort();
    if (pictures_[at_] && !SamePixels(Picture(), *pictures_[at_])) std::abort();
    if (!(Settings::Of(window_.Image1->Canvas()) == before)) std::abort();
  }

  formreplay::HeadlessSession& session_;
  platno::TPelunkaKresli& window_;
  document::ChangeRecorder recorder_;
  formreplay::Player player_;
  std::vector<std::optional<graphics::TBitmap>> pictures_;  // one per step; [0] the start
  std::size_t at_ = 0;                                      // the step the picture shows
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  formreplay::HeadlessSession session;
  platno::TPelunkaKresli* window = session.NewWindow<platno::TPelunkaKresli>();
  if (!window) std::abort();
  HistoryModel model(session, *window);
  formreplay::ForEachLine(text, [&](std::string_view line) { model.PlayLine(line); });
  return 0;
}
