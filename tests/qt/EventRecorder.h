#pragma once
// The window's event trace (tests/input-rules/EventTrace.h) as Qt strings.
#include <QStringList>

#include "EventTrace.h"

namespace kresbar_test {

class EventRecorder {
 public:
  explicit EventRecorder(platno::TPelunkaKresli& form) : trace_(form) {}

  // The events recorded since the last call; the drawing area's moves only when asked for.
  QStringList Take(bool withImageMoves = false) {
    QStringList taken;
    for (const std::string& e : trace_.Take(withImageMoves)) taken << QString::fromStdString(e);
    return taken;
  }

 private:
  inputrules::EventTrace trace_;
};

}  // namespace kresbar_test
