#include "StartText.h"

#include <cstdio>

namespace kresbar {

void ShowStartText(const std::string& text, StartTextKind kind) {
  std::FILE* stream = kind == StartTextKind::Answer ? stdout : stderr;
  std::fputs(text.c_str(), stream);
  if (!text.empty() && text.back() != '\n') std::fputc('\n', stream);
}

}  // namespace kresbar
