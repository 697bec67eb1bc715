/*
 * Takes the place of a toolkit by walking a form's control tree to report handles as created, and
 * by storing exception messages instead of showing them.
 */
#include "backends/HeadlessBackend.h"

#include "graphics/Color.h"
#include "ui/Form.h"
#include "ui/WinControl.h"

namespace ui::headless {

void HeadlessBackend::CreateNativeWindow(TForm& form) { CreateHandles(form); }

// Depth first, each parent before its children, so a child never gets its handle ahead of its
// parent.
void HeadlessBackend::CreateHandles(TControl& control) {
  control.HandleCreated();
  if (auto* parent = dynamic_cast<TWinControl*>(&control))
    for (TControl* child : parent->Controls()) CreateHandles(*child);
}

bool HeadlessBackend::ShowException(ExceptionReport kind, const std::string& message) {
  // A fatal report answers false whatever goOnAfterException holds.
  if (kind == ExceptionReport::Fatal) {
    fatalReports.push_back(message);
    return false;
  }
  exceptionReports.push_back(message);
  return goOnAfterException;
}

TColor HeadlessBackend::SystemColor(int index) { return graphics::ClassicSystemColor(index); }

}  // namespace ui::headless
