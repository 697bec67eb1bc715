// form-replay SCRIPT OUT.ppm: builds the sketch window headlessly, plays the script's user
// actions on it and writes the drawing area's picture as a binary PPM.
// Exit status: 0 done, 1 a file cannot be read or written, 2 a bad script line.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "CanvasScript.h"
#include "HeadlessWindow.h"
#include "Player.h"
#include "ScriptFile.h"

namespace {

int Replay(const char* scriptPath, const char* outPath) {
  const std::optional<std::string> script = canvas_script::ReadScriptFile(scriptPath);
  if (!script) {
    std::cerr << "form-replay: cannot read " << scriptPath << '\n';
    return 1;
  }
  formreplay::HeadlessSession session;
  platno::TPelunkaKresli* window = session.NewWindow<platno::TPelunkaKresli>();
  if (!window) {
    std::cerr << "form-replay: " << session.Backend().fatalReports.front() << '\n';
    return 1;
  }
  try {
    formreplay::Player(*window, *window->Image1).Play(formreplay::ParseScript(*script));
  } catch (const formreplay::ScriptError& error) {
    std::cerr << "form-replay: " << scriptPath << ":" << error.Line() << ": " << error.what() << '\n';
    return 2;
  }
  std::ofstream out(outPath, std::ios::binary);
  canvas_script::WritePpm(out, window->Image1->Picture());
  if (!out.flush()) {
    std::cerr << "form-replay: cannot write " << outPath << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: form-replay SCRIPT OUT.ppm\n";
    return 2;
  }
  return Replay(argv[1], argv[2]);
}
