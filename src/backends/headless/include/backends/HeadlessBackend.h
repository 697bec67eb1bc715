#pragma once
// A back end with no toolkit, for tests and the replay tools: forms get no native window
// and no peers, but each control is told that its handle exists, so the models reach the
// state they have on screen. Run() returns at once; exception reports are recorded.
#include <string>
#include <vector>

#include "ui/Backend.h"

namespace ui {
class TControl;
}

namespace ui::headless {

class HeadlessBackend : public Backend {
 public:
  void Initialize() override {}
  void CreateNativeWindow(TForm& form) override;
  void Run(TForm& mainForm) override { (void)mainForm; }
  bool ShowException(ExceptionReport kind, const std::string& message) override;
  TColor SystemColor(int index) override;

  // What ShowException answers: true, go on; false, end the program.
  bool goOnAfterException = true;
  // The messages of the reports shown, oldest first: of handlers' exceptions, and of those
  // that ended the program.
  std::vector<std::string> exceptionReports;
  std::vector<std::string> fatalReports;

 private:
  void CreateHandles(TControl& control);
};

}  // namespace ui::headless
