// gdi-ref SCRIPT OUT.ppm [SCRIPT OUT.ppm ...]: draws each canvas script through
// real GDI on a fresh black picture and writes it as binary PPM. Several pairs
// per run, because starting a program under wine costs far more than drawing.
// Exit status 2 for a bad script, 3 when GDI drew stray pixels (StrayPixels.h).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "GdiPicture.h"
#include "Ppm.h"
#include "Script.h"

namespace {

constexpr int kUsageError = 1;
constexpr int kScriptError = 2;
constexpr int kNoReference = 3;  // GDI drew stray pixels: the picture is written but is no reference

bool ReadTextFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

int render(const std::string& scriptPath, const std::string& outPath) {
  std::string text;
  if (!ReadTextFile(scriptPath, text)) {
    std::fprintf(stderr, "gdi-ref: cannot read %s\n", scriptPath.c_str());
    return kScriptError;
  }
  try {
    gdiref::GdiPicture picture;
    int status = 0;
    for (const gdiref::Op& op : gdiref::ParseScript(text)) {
      if (!picture.apply(op) && status == 0) {
        std::fprintf(stderr, "gdi-ref: %s: line %d: GDI drew outside the shape's reach; no reference\n",
                     scriptPath.c_str(), op.line);
        status = kNoReference;
      }
    }
    if (!gdiref::WritePpm(outPath, picture.kWidth, picture.kHeight, picture.pixels())) {
      std::fprintf(stderr, "gdi-ref: cannot write %s\n", outPath.c_str());
      return kScriptError;
    }
    return status;
  } catch (const gdiref::ScriptError& e) {
    std::fprintf(stderr, "gdi-ref: %s: %s\n", scriptPath.c_str(), e.what());
    return kScriptError;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: gdi-ref SCRIPT OUT.ppm [SCRIPT OUT.ppm ...]\n");
    return kUsageError;
  }
  int status = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    status = std::max(status, render(argv[i], argv[i + 1]));
  }
  return status;
}
