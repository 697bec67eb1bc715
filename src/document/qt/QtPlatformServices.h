#pragma once
// The picture commands' platform in the Qt program: Qt's file dialogs with Slovak titles, Qt's
// PNG encoder, the system clipboard and a message box over the window.
#include <QWidget>

#include "document/PictureFiles.h"

namespace document::qt {

// The dialogs' titles and filters.
inline const char* const kOpenTitle = "Otvoriť obrázok";
inline const char* const kSaveTitle = "Uložiť obrázok";
inline const char* const kOpenFilter = "Obrázky (*.png *.bmp *.jpg *.jpeg *.gif);;Všetky súbory (*)";
inline const char* const kPngFilter = "Obrázok PNG (*.png)";
inline const char* const kBmpFilter = "Obrázok BMP, 24 bitov (*.bmp)";

class QtPlatformServices final : public PlatformServices {
 public:
  explicit QtPlatformServices(QWidget& window);
  ~QtPlatformServices() override;

  std::optional<std::string> ChooseFileToOpen() override;
  std::optional<SaveChoice> ChooseFileToSave(const std::string& suggested) override;
  EncodeResult EncodePng(const graphics::TBitmap& picture) override;
  void PutOnClipboard(const graphics::TBitmap& picture) override;
  std::optional<RasterImage> ClipboardImage(std::int32_t maxWidth, std::int32_t maxHeight) override;
  bool ClipboardHasImage() override;
  void ShowError(const std::string& message) override;
  CloseAnswer AskToSaveChanges(const std::string& question) override;
  bool AskYesNo(const std::string& question) override;
  void CallLater(int milliseconds, std::function<void()> job) override;
  void RunWhileBusy(const std::function<void()>& work) override;

 private:
  QWidget& window_;
  std::unique_ptr<ImageCodecs> codecs_;
  // Asking the clipboard can wait on the program that owns it: asked once per change of it.
  std::optional<bool> clipboardHasImage_;
  QMetaObject::Connection clipboardWatch_;
};

}  // namespace document::qt
