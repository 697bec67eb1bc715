#pragma once
// UTF-8, as the program keeps its text, and UTF-16, as Windows takes it.
#include <string>

namespace document::win32 {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

}  // namespace document::win32
