#include <gtest/gtest.h>

#include "WindowHistory.h"

#include "Player.h"

namespace documenttest {

// The session has put the drawing state back to its start values.
WindowHistory::WindowHistory(document::HistoryLimits limits) {
  window = session.NewWindow<platno::TPelunkaKresli>();
  if (!window) throw std::runtime_error(session.Backend().exceptionReports.front());
  recorder = std::make_unique<document::ChangeRecorder>(*window->Image1, *window->zmaz, limits);
}

void WindowHistory::Play(std::string_view script) {
  formreplay::Player(*window, *window->Image1).Play(formreplay::ParseScript(script));
}

::testing::AssertionResult SamePixels(const graphics::TBitmap& actual, const graphics::TBitmap& expected) {
  // Sizes are compared first, so the loops ask both bitmaps only for pixels they have.
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return ::testing::AssertionFailure() << "size " << actual.Width() << "x" << actual.Height() << ", expected "
                                         << expected.Width() << "x" << expected.Height();
  for (std::int32_t y = 0; y < actual.Height(); ++y)
    for (std::int32_t x = 0; x < actual.Width(); ++x)
      if (actual.PixelAt(x, y) != expected.PixelAt(x, y))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                             << actual.PixelAt(x, y) << ", expected " << expected.PixelAt(x, y);
  return ::testing::AssertionSuccess();
}

}  // namespace documenttest
