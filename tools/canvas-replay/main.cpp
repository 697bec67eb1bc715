// canvas-replay SCRIPT OUT.ppm: draws a canvas script (CanvasScript.h) on a 608 by 496 black
// picture with the canvas's start pen (black, 1) and brush (white, solid) and writes the
// picture as binary PPM. A bad line is reported with its number; exit status 2.
#include <cstdio>
#include <fstream>
#include <string>

#include "CanvasScript.h"
#include "ScriptFile.h"

namespace {

constexpr int kInputError = 1;   // a file that cannot be read or written
constexpr int kScriptError = 2;  // usage or a bad script line

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: canvas-replay SCRIPT OUT.ppm\n");
    return kScriptError;
  }
  const std::string scriptPath = argv[1], outPath = argv[2];
  const std::optional<std::string> text = canvas_script::ReadScriptFile(scriptPath);
  if (!text) {
    std::fprintf(stderr, "canvas-replay: cannot read %s\n", scriptPath.c_str());
    return kInputError;
  }

  const canvas_script::ParseResult script = canvas_script::Parse(*text);
  if (!script.Ok()) {
    std::fprintf(stderr, "%s:%d: %s\n", scriptPath.c_str(), script.errorLine, script.error.c_str());
    return kScriptError;
  }
  canvas_script::Scene scene;
  canvas_script::Run(script.commands, scene);

  std::ofstream out(outPath, std::ios::binary);
  canvas_script::WritePpm(out, scene.picture);
  out.close();
  if (!out) {
    std::fprintf(stderr, "canvas-replay: cannot write %s\n", outPath.c_str());
    return kInputError;
  }
  return 0;
}
