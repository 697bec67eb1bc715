/*
 * Reads a form's description between BeginLoading and EndLoading, ending the loading state even
 * when reading throws.
 */
#include "ui/FormLoading.h"

#include "ui/Form.h"

namespace ui {

void LoadForm(TForm& form) {
  form.BeginLoading();
  try {
    ReadFormDescription(form);
  } catch (...) {
    form.EndLoading();
    throw;
  }
  form.EndLoading();
}

}  // namespace ui
