#include "backends/Win32Backend.h"

#include "FormWindow.h"
#include "Text.h"
#include "ui/Exceptions.h"

namespace ui::win32 {

Win32Backend::Win32Backend() = default;

Win32Backend::~Win32Backend() = default;

void Win32Backend::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  if (!InitCommonControlsEx(&controls)) throw BackendError("the common controls could not be initialised");
}

void Win32Backend::CreateNativeWindow(TForm& form) {
  auto window = std::make_unique<FormWindow>(form);
  // The first form is the main window: closing it ends the program.
  bool isMain = mainForm_ == nullptr;
  if (isMain) mainForm_ = &form;
  window->Create(isMain);
  windows_[&form] = std::move(window);
}

void Win32Backend::Run(TForm& mainForm) {
  auto found = windows_.find(&mainForm);
  if (found == windows_.end()) return;
  HWND main = found->second->Window();
  found->second->Show();
  for (std::function<void()>& action : whenShown_) action();
  whenShown_.clear();

  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // The dialog keys (Tab, arrows, space) move the focus among the controls as in a dialog.
    HWND active = GetActiveWindow();
    if (active && IsWindow(main) && IsDialogMessageW(active, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void Win32Backend::WhenShown(std::function<void()> action) { whenShown_.push_back(std::move(action)); }

void Win32Backend::Quit() { PostQuitMessage(0); }

bool Win32Backend::ShowException(ExceptionReport kind, const std::string& message) {
  HWND owner = GetActiveWindow();
  const std::wstring text = Widen(ExceptionReportText(kind, message));
  const UINT buttons = kind == ExceptionReport::Fatal ? MB_OK : MB_YESNO;
  return MessageBoxW(owner, text.c_str(), L"kresbar", buttons | MB_ICONERROR | MB_TASKMODAL) == IDYES;
}

TColor Win32Backend::SystemColor(int index) {
  // Index 31 is the class library's own name for the button face.
  if (index == 31) index = COLOR_BTNFACE;
  return static_cast<TColor>(GetSysColor(index));
}

void* NativeWindowOf(const TForm& form) {
  auto* window = dynamic_cast<FormWindow*>(form.Peer());
  return window ? window->Window() : nullptr;
}

}  // namespace ui::win32
