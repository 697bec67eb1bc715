#pragma once
// Running an event handler. An exception that escapes a handler never reaches the code that
// raised the event: it goes to the application object, which reports it (Application.h).
#include <exception>

namespace ui {

// Hands an exception that escaped a handler to the application object.
void ReportHandlerException(std::exception_ptr error);

template <class Handler, class... Args>
void CallHandler(const Handler& handler, Args... args) {
  if (!handler) return;
  try {
    handler(args...);
  } catch (...) {
    ReportHandlerException(std::current_exception());
  }
}

}  // namespace ui
