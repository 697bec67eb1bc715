// Files dropped on the Windows window: the shell's WM_DROPFILES, whose names are read wide so
// that a name in any language arrives whole. Controls without the accept-files style pass a
// drop on to the window.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "backends/Win32Backend.h"
#include "WideText.h"
#include "document/FileDrop.h"

namespace document::win32 {
namespace {

constexpr UINT_PTR kFileDropSubclassId = 0x4B44;

// The first file of the drop; empty when there is none.
std::wstring FirstDroppedFile(HDROP drop) {
  if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 0) return {};
  const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
  std::wstring name(length + 1, L'\0');
  DragQueryFileW(drop, 0, name.data(), length + 1);
  name.resize(length);
  return name;
}

LRESULT CALLBACK DropProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  switch (msg) {
    case WM_DROPFILES: {
      auto drop = reinterpret_cast<HDROP>(wParam);
      const std::wstring file = FirstDroppedFile(drop);
      DragFinish(drop);
      if (!file.empty()) reinterpret_cast<PictureCommands*>(data)->OpenFile(Utf8(file));
      return 0;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, DropProc, kFileDropSubclassId);
      break;
  }
  return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace
}  // namespace document::win32

namespace document {

bool AttachFileDrop(ui::TForm& window, PictureCommands& commands) {
  HWND native = static_cast<HWND>(ui::win32::NativeWindowOf(window));
  if (!native) return false;
  SetWindowSubclass(native, win32::DropProc, win32::kFileDropSubclassId, reinterpret_cast<DWORD_PTR>(&commands));
  DragAcceptFiles(native, TRUE);
  return true;
}

}  // namespace document
