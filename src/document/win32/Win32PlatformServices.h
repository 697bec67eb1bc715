#pragma once
// The picture commands' platform in the Windows program: the common file dialogs with Slovak
// titles, WIC's PNG encoder, the clipboard as CF_DIB and PNG, and a message box over the window.
#include <windows.h>

#include <map>

#include "document/PictureFiles.h"

namespace document::win32 {

class Win32PlatformServices final : public PlatformServices {
 public:
  explicit Win32PlatformServices(HWND window) : window_(window), codecs_(CreatePlatformCodecs()) {}
  ~Win32PlatformServices() override;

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
  static void CALLBACK TimerDue(HWND window, UINT message, UINT_PTR id, DWORD time);

  HWND window_;
  std::unique_ptr<ImageCodecs> codecs_;
  // The jobs of CallLater by their timers; one window's services at a time.
  static inline std::map<UINT_PTR, std::function<void()>> jobs_;
  static inline UINT_PTR lastTimer_ = 0x4B500000;  // clear of the form's own timers
};

}  // namespace document::win32
