/*
 * Sets a form's starting look and size, gathers its published names once on first request, and
 * turns a user's resize into stored bounds.
 */
#include "ui/Form.h"

#include <algorithm>

namespace ui {

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  SetColor(graphics::clBtnFace);
  SetParentColor(false);
  SetParentFont(false);
  SetBounds(0, 0, 320, 240);
}

const Published& TForm::PublishedNames() {
  if (!publishedGathered_) {
    Publish(published_);
    publishedGathered_ = true;
  }
  return published_;
}

void TForm::UserResized(int clientWidth, int clientHeight) {
  // Negative sizes are stored as 0, so the right and bottom edges never fall before Left and Top.
  const int width = std::clamp(clientWidth, 0, kMaxClientSize);
  const int height = std::clamp(clientHeight, 0, kMaxClientSize);
  StoreBounds({Left(), Top(), Left() + width, Top() + height});
}

void TForm::DoCreate() { Raise(OnCreate); }

}  // namespace ui
