#pragma once
// The Windows back end: common controls, the desktop's system colours, one FormWindow per
// form, the message loop with the dialog keys, and the exception report.
#include <map>
#include <memory>

#include "FormWindow.h"
#include "ui/Backend.h"

namespace ui::win32 {

class Win32Backend : public Backend {
 public:
  ~Win32Backend() override;

  void Initialize() override;
  void CreateWindow(TForm& form) override;
  void Run(TForm& mainForm) override;
  void Quit() override;
  bool ShowException(const std::string& message) override;
  TColor SystemColor(int index) override;

 private:
  std::map<TForm*, std::unique_ptr<FormWindow>> windows_;
  TForm* mainForm_ = nullptr;
};

}  // namespace ui::win32
