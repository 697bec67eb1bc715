#include "WindowFixture.h"

#include <variant>

#include "Player.h"

namespace platnotest {
namespace {

constexpr const char* kHandlerNames[] = {
    "ColorListBox1Click", "ColorListBox2Click", "gumaClick", "peroClick",  "solidClick",
    "TrackBar1Change",    "TrackBar1MouseUp",   "TrackBar2Change", "zmazClick", "FormCreate",
    "Image1MouseDown",    "Image1MouseMove",    "Image1MouseUp",
};

std::string NameOf(ui::TObject* sender) {
  auto* component = dynamic_cast<ui::TComponent*>(sender);
  // A null sender, or one that is no component, is logged as "?".
  return component ? component->Name() : "?";
}

}  // namespace

void RecordingWindow::Tap::Log(ui::TObject* sender) { calls->push_back(name + " " + NameOf(sender)); }

void RecordingWindow::Tap::Notify(ui::TObject* sender) {
  // Logged before the handler runs, so calls it sets off come later in the list and a call that
  // throws is still recorded.
  Log(sender);
  std::get<ui::TNotifyEvent>(handler)(sender);
}

void RecordingWindow::Tap::Mouse(ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
  Log(sender);
  std::get<ui::TMouseEvent>(handler)(sender, button, shift, x, y);
}

void RecordingWindow::Tap::Move(ui::TObject* sender, ui::TShiftState shift, int x, int y) {
  Log(sender);
  std::get<ui::TMouseMoveEvent>(handler)(sender, shift, x, y);
}

void RecordingWindow::Publish(ui::Published& names) {
  TPelunkaKresli::Publish(names);
  for (const char* name : kHandlerNames) {
    const ui::Method* handler = names.FindMethod(name);
    ASSERT_NE(handler, nullptr) << name;
    // The tap copies the real handler before the name is bound again below. A list keeps its
    // elements in place, so &tap stays valid as more taps are added.
    Tap& tap = taps_.emplace_back(Tap{&calls, name, *handler});
    // The type held in the variant picks the wrapper of the same signature, so std::get in that
    // wrapper finds the type it asks for.
    if (std::holds_alternative<ui::TNotifyEvent>(*handler)) names.Method(name, &tap, &Tap::Notify);
    if (std::holds_alternative<ui::TMouseEvent>(*handler)) names.Method(name, &tap, &Tap::Mouse);
    if (std::holds_alternative<ui::TMouseMoveEvent>(*handler)) names.Method(name, &tap, &Tap::Move);
  }
}

// The drawing state lives as long as the process, so it is put back to its start values.
void WindowTest::NewWindow() {
  formreplay::HeadlessSession::StartDrawingState();
  window = session.NewWindow<RecordingWindow>();
  ASSERT_NE(window, nullptr) << session.Backend().fatalReports.front();
}

void WindowTest::Play(std::string_view script) {
  formreplay::Player(*window, *window->Image1).Play(formreplay::ParseScript(script));
}

Reference::Reference() {
  canvas.Brush.SetColor(graphics::clBlack);
}

::testing::AssertionResult SamePicture(const graphics::TBitmap& actual, const graphics::TBitmap& expected) {
  // Sizes are compared first, so the loops ask both pictures only for pixels they have.
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    return ::testing::AssertionFailure() << "size " << actual.Width() << "x" << actual.Height() << ", expected "
                                         << expected.Width() << "x" << expected.Height();
  }
  for (std::int32_t y = 0; y < actual.Height(); ++y) {
    for (std::int32_t x = 0; x < actual.Width(); ++x) {
      if (actual.PixelAt(x, y) != expected.PixelAt(x, y)) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                             << actual.PixelAt(x, y) << ", expected " << expected.PixelAt(x, y);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult AllPixels(const graphics::TBitmap& picture, graphics::Pixel value) {
  // A picture without pixels passes, as the loops never run.
  for (std::int32_t y = 0; y < picture.Height(); ++y) {
    for (std::int32_t x = 0; x < picture.Width(); ++x) {
      if (picture.PixelAt(x, y) != value) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                             << picture.PixelAt(x, y) << ", expected " << value;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace platnotest
