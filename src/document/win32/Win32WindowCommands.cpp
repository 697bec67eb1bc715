// The commands on the Windows form: keys typed while any of the form's controls has the focus
// (a message hook sees them before the control does), the menu that a right click on the
// form's background opens, and the same entries at the end of the form's system menu; the
// question before the form closes with unsaved changes (WM_CLOSE, whatever sent it, and the
// end of the session); the title that names the picture.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "backends/Win32Backend.h"
#include "Win32PlatformServices.h"
#include "WideText.h"
#include "document/WindowBackground.h"
#include "document/WindowCommands.h"
#include "document/WindowDocument.h"

namespace document::win32 {
namespace {

// Posted to the form by the key hook: run the command in wParam once the key's message is done.
constexpr UINT kRunCommand = WM_APP + 0x4B0;
// Posted once the commands are attached: the message loop runs and the window shows.
constexpr UINT kStarted = WM_APP + 0x4B1;
// Menu ids; the system menu keeps the four low bits of its ids for itself.
constexpr UINT kFirstMenuId = 0x1000;
constexpr UINT kMenuIdStep = 0x10;
constexpr UINT_PTR kSubclassId = 0x4B52;

UINT MenuId(Command command) { return kFirstMenuId + kMenuIdStep * static_cast<UINT>(command); }

std::optional<Command> CommandOfMenuId(UINT id) {
  for (const CommandEntry& entry : kCommandMenu)
    if (MenuId(entry.command) == id) return entry.command;
  return std::nullopt;
}

std::wstring MenuText(const CommandEntry& entry) {
  std::wstring text = Wide(entry.caption) + L"\tCtrl+";
  if (entry.shortcut.shift) text += L"Shift+";
  return text + static_cast<wchar_t>(entry.shortcut.letter);
}

void AppendCommands(HMENU menu) {
  for (const CommandEntry& entry : kCommandMenu) {
    AppendMenuW(menu, MF_STRING, MenuId(entry.command), MenuText(entry).c_str());
    if (entry.separatorAfter) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  }
}

// Greys the entries of the commands that would do nothing now.
void GreyUnavailable(HMENU menu, PictureCommands& commands) {
  for (const CommandEntry& entry : kCommandMenu)
    EnableMenuItem(menu, MenuId(entry.command), MF_BYCOMMAND | (commands.Available(entry.command) ? MF_ENABLED : MF_GRAYED));
}

// Ctrl with a letter, without Alt (Ctrl+Alt is AltGr, which types characters).
std::optional<Command> CommandOfKey(WPARAM key) {
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return std::nullopt;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  for (const ShortcutBinding& binding : kShortcuts)
    if (static_cast<WPARAM>(binding.shortcut.letter) == key && binding.shortcut.shift == shift) return binding.command;
  return std::nullopt;
}

class Win32WindowCommands final : public WindowCommands {
 public:
  Win32WindowCommands(ui::TForm& form, HWND window, ui::TImage& area, ui::TButton& clearButton)
      : form_(form),
        window_(window),
        platform_(window),
        document_(area, clearButton, platform_, RecoveryFolder::DefaultLocation()) {
    instance_ = this;
    document_.OnStateChange = [this] { ShowTitle(); };
    keyHook_ = SetWindowsHookExW(WH_GETMESSAGE, KeyHook, nullptr, GetCurrentThreadId());
    SetWindowSubclass(window_, FormProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    HMENU system = GetSystemMenu(window_, FALSE);
    AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
    AppendCommands(system);
    ShowTitle();
    PostMessageW(window_, kStarted, 0, 0);
  }

  ~Win32WindowCommands() override {
    if (keyHook_) UnhookWindowsHookEx(keyHook_);
    if (IsWindow(window_)) RemoveWindowSubclass(window_, FormProc, kSubclassId);
    instance_ = nullptr;
  }

  PictureCommands& Commands() override { return document_.Commands(); }

 private:
  static LRESULT CALLBACK KeyHook(int code, WPARAM removal, LPARAM lParam) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && removal == PM_REMOVE && instance_ && msg->message == WM_KEYDOWN &&
        instance_->Owns(msg->hwnd)) {
      if (const auto command = CommandOfKey(msg->wParam)) {
        PostMessageW(instance_->window_, kRunCommand, static_cast<WPARAM>(*command), 0);
        msg->message = WM_NULL;
      }
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
  }

  static LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto& commands = *reinterpret_cast<Win32WindowCommands*>(self);
    switch (msg) {
      case kRunCommand:
        commands.Commands().Run(static_cast<Command>(wParam));
        return 0;
      case kStarted:
        commands.document_.Started();
        return 0;
      case WM_CLOSE:
        if (!commands.document_.MayClose()) return 0;
        break;
      case WM_QUERYENDSESSION:
        return commands.document_.MayClose() ? TRUE : FALSE;
      case WM_INITMENUPOPUP:
        if (HIWORD(lParam)) GreyUnavailable(reinterpret_cast<HMENU>(wParam), commands.Commands());
        break;
      case WM_SYSCOMMAND:
        if (const auto command = CommandOfMenuId(static_cast<UINT>(wParam & 0xFFF0))) {
          commands.Commands().Run(*command);
          return 0;
        }
        break;
      case WM_RBUTTONUP: {
        const LRESULT result = DefSubclassProc(hwnd, msg, wParam, lParam);
        commands.OnRightRelease(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return result;
      }
      case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, FormProc, kSubclassId);
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
  }

  bool Owns(HWND hwnd) const { return hwnd == window_ || IsChild(window_, hwnd); }

  // The menu opens on the background only: the controls that the form paints itself (the
  // drawing area, tool buttons, headings) get their right clicks through the form too.
  void OnRightRelease(POINT client) {
    if (document_.Recorder().DragInProgress() || !IsOnBackground(form_, client.x, client.y)) return;
    HMENU menu = CreatePopupMenu();
    AppendCommands(menu);
    GreyUnavailable(menu, Commands());
    POINT screen = client;
    ClientToScreen(window_, &screen);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, 0, window_, nullptr));
    DestroyMenu(menu);
    if (const auto command = CommandOfMenuId(chosen)) Commands().Run(*command);
  }

  void ShowTitle() {
    const std::string title = Commands().Title();
    if (form_.Caption() != title) form_.SetCaption(title);
  }

  static inline Win32WindowCommands* instance_ = nullptr;  // the key hook's window
  ui::TForm& form_;
  HWND window_;
  HHOOK keyHook_ = nullptr;
  Win32PlatformServices platform_;
  WindowDocument document_;
};

}  // namespace
}  // namespace document::win32

namespace document {

std::unique_ptr<WindowCommands> AttachWindowCommands(ui::TForm& window, ui::TImage& drawingArea,
                                                     ui::TButton& clearButton) {
  HWND native = static_cast<HWND>(ui::win32::NativeWindowOf(window));
  if (!native) return nullptr;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the file dialogs
  return std::make_unique<win32::Win32WindowCommands>(window, native, drawingArea, clearButton);
}

}  // namespace document
