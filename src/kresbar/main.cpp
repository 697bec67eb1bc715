// The program's start-up, the same on every platform: the resources, the rule that a derived
// form needs its description, the application object, the main window, the message loop.
#include <cstdio>

#include "RegisterResources.h"
#include "platno/TPelunkaKresli.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"

int main() {
  kresbar::RegisterResources();
  ui::RequireDerivedFormResource = true;
  try {
    ui::Application->Initialize();
  } catch (const ui::BackendError& error) {
    std::fprintf(stderr, "kresbar: %s\n", error.what());
    return 1;
  }
  ui::Application->CreateForm(platno::PelunkaKresli);
  ui::Application->Run();
  return 0;
}
