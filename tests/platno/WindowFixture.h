#pragma once
// The sketch window built as the program builds it, headlessly, with every handler call
// logged, driven by form-replay script lines; and a reference canvas for what the handlers
// should have drawn.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessWindow.h"
#include "graphics/Canvas.h"
#include "platno/DrawingState.h"
#include "platno/TPelunkaKresli.h"

namespace platnotest {

// TPelunkaKresli whose description binds every event to a wrapper that logs
// "handler sender" and then runs the real handler.
class RecordingWindow : public platno::TPelunkaKresli {
 public:
  using TPelunkaKresli::TPelunkaKresli;

  std::vector<std::string> calls;

 protected:
  void Publish(ui::Published& names) override;

 private:
  struct Tap {
    std::vector<std::string>* calls;
    std::string name;
    ui::Method handler;
    void Log(ui::TObject* sender);
    void Notify(ui::TObject* sender);
    void Mouse(ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y);
    void Move(ui::TObject* sender, ui::TShiftState shift, int x, int y);
  };
  std::list<Tap> taps_;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { NewWindow(); }
  // A fresh window with the drawing state at its start values; a table of cases takes one
  // per case.
  void NewWindow();

  // Plays form-replay script lines: "click obdlznik\ndown left 10 10\n...".
  void Play(std::string_view script);
  graphics::TCanvas& Canvas() { return window->Image1->Canvas(); }
  const graphics::TBitmap& Picture() { return window->Image1->Picture(); }

  formreplay::HeadlessSession session;
  RecordingWindow* window = nullptr;
};

// A picture and canvas as FormCreate leaves them: black, black solid brush, default pen.
struct Reference {
  Reference();
  graphics::TBitmap picture{608, 496};
  graphics::TBitmap snapshot;
  graphics::TCanvas canvas{picture};
};

// Same size and every pixel equal; else names the first pixel that differs.
::testing::AssertionResult SamePicture(const graphics::TBitmap& actual, const graphics::TBitmap& expected);

// Every pixel of the picture has this value.
::testing::AssertionResult AllPixels(const graphics::TBitmap& picture, graphics::Pixel value);

}  // namespace platnotest
