#pragma once
// The Linux back end: Qt 6 Widgets. One top-level widget per form, one child widget per
// control at the control's place, each pixel of it k x k device pixels for the screen's
// density (ScreenDensity.h; k = 1 on a 96-DPI screen).
// This header pulls in no Qt header: the program's start-up includes it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/Backend.h"

class QApplication;

namespace ui::qt {

class FormWindow;

class QtBackend final : public Backend {
 public:
  // toolkitArguments: the toolkit's own options from the command line ("-platform",
  // "offscreen", ...), handed to Qt's application object.
  explicit QtBackend(std::vector<std::string> toolkitArguments = {});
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

  // Runs the action once the main window is shown and the message loop runs.
  void WhenShown(std::function<void()> action);

 private:
  void CreateApplication();
  // Once: the program's icon for every window and Qt's own texts in Slovak.
  static void CompleteToolkit();

  // Qt keeps argc and argv and reads them as long as its application object lives.
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::vector<std::function<void()>> whenShown_;
  std::unique_ptr<QApplication> application_;  // none when the test or tool made its own
  std::map<const TForm*, std::unique_ptr<FormWindow>> windows_;
};

}  // namespace ui::qt
