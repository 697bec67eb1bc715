#pragma once
// The sketch window built headlessly, with the history recorder attached as the program
// attaches it, played with form-replay lines.
#include <memory>
#include <string_view>

#include "HeadlessWindow.h"
#include "document/ChangeRecorder.h"
#include "platno/TPelunkaKresli.h"

namespace documenttest {

struct WindowHistory {
  explicit WindowHistory(document::HistoryLimits limits = {});
  void Play(std::string_view script);
  const graphics::TBitmap& Picture() { return window->Image1->Picture(); }
  document::PictureHistory& History() { return recorder->History(); }

  formreplay::HeadlessSession session;
  platno::TPelunkaKresli* window = nullptr;
  std::unique_ptr<document::ChangeRecorder> recorder;
};

// Every pixel equal; else the first that differs.
::testing::AssertionResult SamePixels(const graphics::TBitmap& actual, const graphics::TBitmap& expected);

}  // namespace documenttest
