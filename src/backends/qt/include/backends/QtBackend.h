#pragma once
// The Linux back end: Qt 6 Widgets. One top-level widget per form, one child widget per
// control at the control's place in device pixels, with no scaling for screen density.
// This header pulls in no Qt header: the program's start-up includes it.
#include <map>
#include <memory>

#include "ui/Backend.h"

class QApplication;

namespace ui::qt {

class FormWindow;

class QtBackend final : public Backend {
 public:
  QtBackend();
  ~QtBackend() override;

  void Initialize() override;
  void CreateNativeWindow(TForm& form) override;
  void Run(TForm& mainForm) override;
  void Quit() override;
  bool ShowException(ExceptionReport kind, const std::string& message) override;
  TColor SystemColor(int index) override;

  // Ends the toolkit while the process still runs: the controls lose their peers, the windows
  // and the application object go. Run() does it when the loop ends; a test calls it before
  // it returns, as destroying widgets during the process's exit would reach platform plugins
  // that are already gone.
  void Shutdown();

 private:
  void CreateApplication();
  static void SetApplicationIcon();  // once: the program's icon for every window

  std::unique_ptr<QApplication> application_;  // none when the test or tool made its own
  std::map<const TForm*, std::unique_ptr<FormWindow>> windows_;
};

}  // namespace ui::qt
