#pragma once
// The words of the exception report, one text for every back end: the message box of each
// platform shows exactly this text, with Yes and No buttons for a handler's exception and
// an OK button for a fatal one.
#include <string>
#include <string_view>

namespace ui {

enum class ExceptionReport {
  GoOnOrEnd,  // a handler failed; the program can go on: Yes goes on, No ends it
  Fatal,      // start-up or the message loop failed; the program ends whatever the user does
};

std::string ExceptionReportText(ExceptionReport kind, std::string_view message);

}  // namespace ui
