#pragma once
// The Windows back end: common controls, the desktop's system colours, one FormWindow per
// form, the message loop with the dialog keys, and the exception report. This header pulls
// in no <windows.h>: the program's start-up includes it.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/Backend.h"

namespace ui::win32 {

class FormWindow;

class Win32Backend : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;

  void Initialize() override;
  void CreateNativeWindow(TForm& form) override;
  void Run(TForm& mainForm) override;
  void Quit() override;
  bool ShowException(ExceptionReport kind, const std::string& message) override;
  TColor SystemColor(int index) override;

  // Runs the action once the main window is shown, before the message loop takes over.
  void WhenShown(std::function<void()> action);

 private:
  std::vector<std::function<void()>> whenShown_;
  std::map<TForm*, std::unique_ptr<FormWindow>> windows_;
  TForm* mainForm_ = nullptr;
};

// The form's native window (an HWND), once the back end made it; nullptr before or for a
// form that is not this back end's. For what the program adds beside the window module
// (its commands, dropped files), which must not reach into the back end's own files.
void* NativeWindowOf(const TForm& form);

}  // namespace ui::win32
