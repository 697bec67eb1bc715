#pragma once
// The model keeps its texts in UTF-8; the W functions of Windows take UTF-16.
#include <string>
#include <string_view>

namespace ui::win32 {

std::wstring Widen(std::string_view utf8);

}  // namespace ui::win32
