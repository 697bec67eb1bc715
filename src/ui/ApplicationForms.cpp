/*
 * Finishes a form in fixed order: description, creation handler, native window. A failure in
 * loading or in making the native window is fatal.
 */
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormLoading.h"

namespace ui {

void TApplication::FinishCreating(TForm& form) {
  try {
    LoadForm(form);
  } catch (...) {
    ReportFatal(std::current_exception());
    return;
  }
  form.DoCreate();
  // The first form that loads becomes the main form that Run shows.
  if (!mainForm_) mainForm_ = &form;
  if (!backend_) return;
  try {
    backend_->CreateNativeWindow(form);
  } catch (...) {
    ReportFatal(std::current_exception());
  }
}

}  // namespace ui
