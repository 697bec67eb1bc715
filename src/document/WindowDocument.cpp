#include "document/WindowDocument.h"

namespace document {

std::string SaveChangesQuestion(const std::string& fileName) {
  if (fileName.empty()) return kSaveChangesQuestion;
  return "Uložiť zmeny v obrázku „" + fileName + "“?";
}

WindowDocument::WindowDocument(ui::TImage& area, ui::TButton& clearButton, PlatformServices& platform,
                               const std::string& recoveryFolder)
    : recorder_(area, clearButton),
      platform_(platform),
      commands_(recorder_, platform),
      recovery_(area.Canvas().Bitmap(), platform, recoveryFolder) {
  commands_.OnStateChange = [this] { StateChanged(); };
  graphics::TCanvas& canvas = area.Canvas();
  canvas.OnChange = [this, before = canvas.OnChange](const graphics::TRect& r) {
    if (before) before(r);
    recovery_.NoteChange(r);
  };
}

void WindowDocument::Started() {
  if (const auto picture = recovery_.OfferLeftCopy()) commands_.Restore(*picture);
}

bool WindowDocument::MayClose() {
  if (recorder_.DragInProgress()) return false;
  recorder_.CloseOpenChange();
  if (commands_.Changed()) {
    switch (platform_.AskToSaveChanges(SaveChangesQuestion(commands_.FileName()))) {
      case CloseAnswer::Save:
        if (!commands_.SaveNow()) return false;
        break;
      case CloseAnswer::Discard: break;
      case CloseAnswer::Cancel: return false;
    }
  }
  recovery_.EndNormally();
  return true;
}

void WindowDocument::StateChanged() {
  recovery_.StateChanged(commands_.Changed());
  if (OnStateChange) OnStateChange();
}

}  // namespace document
