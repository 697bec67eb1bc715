/*
 * Adds to an exception's message the ending for its kind: a statement for Fatal, otherwise a
 * question whether to go on.
 */
#include "ui/ExceptionReport.h"

namespace ui {

std::string ExceptionReportText(ExceptionReport kind, std::string_view message) {
  std::string text(message);
  text += kind == ExceptionReport::Fatal ? "\n\nThe program ends." : "\n\nGo on with the program? (No ends it.)";
  return text;
}

}  // namespace ui
