#pragma once
// The picture commands' platform in the Windows program: the common file dialogs with Slovak
// titles, WIC's PNG encoder, the clipboard as CF_DIB and PNG, and a message box over the window.
#include <windows.h>

#include "document/PictureFiles.h"

namespace document::win32 {

class Win32PlatformServices final : public PlatformServices {
 public:
  explicit Win32PlatformServices(HWND window) : window_(window), codecs_(CreatePlatformCodecs()) {}

  std::optional<std::string> ChooseFileToOpen() override;
  std::optional<SaveChoice> ChooseFileToSave(const std::string& suggested) override;
  EncodeResult EncodePng(const graphics::TBitmap& picture) override;
  void PutOnClipboard(const graphics::TBitmap& picture) override;
  std::optional<RasterImage> ClipboardImage(std::int32_t maxWidth, std::int32_t maxHeight) override;
  void ShowError(const std::string& message) override;

 private:
  HWND window_;
  std::unique_ptr<ImageCodecs> codecs_;
};

}  // namespace document::win32
