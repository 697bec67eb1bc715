// picture-convert IN OUT: reads IN as the drawing program opens a file (the top-left corner
// of a 608 x 496 picture, on black) and writes that picture to OUT as the program saves it,
// PNG or 24-bit BMP by OUT's extension. Refusals print the program's message; exit status 1.
// File names are taken as the program takes them, UTF-8; on Windows from the wide command
// line, so that any name the system allows works.
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "WideText.h"
#endif

#include "document/PictureCommands.h"
#include "document/PictureFiles.h"

namespace {

std::vector<std::string> Utf8Arguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
  std::vector<std::string> arguments;
#ifdef _WIN32
  int count = 0;
  if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 0; i < count; ++i) arguments.push_back(document::win32::Utf8(wide[i]));
    LocalFree(wide);
  }
#else
  arguments.assign(argv, argv + argc);
#endif
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: picture-convert IN OUT\n");
    return 2;
  }
  const std::string& in = arguments[1];
  const std::string& out = arguments[2];
  const auto format = document::FormatOfName(out);
  if (!format) {
    std::fprintf(stderr, "picture-convert: %s: the name ends neither in .png nor in .bmp\n", out.c_str());
    return 2;
  }
  const std::unique_ptr<document::ImageCodecs> codecs = document::CreatePlatformCodecs();
  constexpr std::int32_t kWidth = 608, kHeight = 496;
  const document::DecodeResult decoded = document::ReadPictureFile(in, kWidth, kHeight);
  if (!decoded.problem.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", document::kOpenFailed, in.c_str(), decoded.problem.c_str());
    return 1;
  }
  const std::string problem = document::WritePictureFile(out, *format, document::OnBlack(decoded.image, kWidth, kHeight), *codecs);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", document::kSaveFailed, out.c_str(), problem.c_str());
    return 1;
  }
  return 0;
}
