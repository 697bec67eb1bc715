#include "StartText.h"

#include <windows.h>

namespace kresbar {

void ShowStartText(const std::string& text, StartTextKind kind) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
  const UINT icon = kind == StartTextKind::Answer ? MB_ICONINFORMATION : MB_ICONERROR;
  MessageBoxW(nullptr, wide.c_str(), L"kresbar", MB_OK | icon);
}

}  // namespace kresbar
