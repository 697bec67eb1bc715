// The program's start-up, the same on every platform: the resources, the rule that a derived
// form needs its description, the platform's back end, the application object, the main
// window, the message loop.
#include <cstdio>
#include <memory>

#include "RegisterResources.h"
#include "document/WindowCommands.h"
#include "platno/TPelunkaKresli.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"

#ifdef _WIN32
#include "backends/Win32Backend.h"
using PlatformBackend = ui::win32::Win32Backend;
#else
#include "backends/QtBackend.h"
using PlatformBackend = ui::qt::QtBackend;
#endif

int main() {
  kresbar::RegisterResources();
  ui::RequireDerivedFormResource = true;
  ui::Application->SetBackend(std::make_unique<PlatformBackend>());
  try {
    ui::Application->Initialize();
  } catch (const ui::BackendError& error) {
    std::fprintf(stderr, "kresbar: %s\n", error.what());
    return 1;
  }
  ui::Application->CreateForm(platno::PelunkaKresli);
  // Save, open, copy, paste, undo and redo, attached from outside the window module.
  std::unique_ptr<document::WindowCommands> commands;
  platno::TPelunkaKresli* window = platno::PelunkaKresli;
  if (window && window->Image1 && window->zmaz && !ui::Application->Terminated())
    commands = document::AttachWindowCommands(*window, *window->Image1, *window->zmaz);
  ui::Application->Run();
  return ui::Application->ExitCode();
}
