#include "ui/Form.h"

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
  StoreBounds({Left(), Top(), Left() + clientWidth, Top() + clientHeight});
}

void TForm::DoCreate() { Raise(OnCreate); }

}  // namespace ui
