// The program's start-up, the same on every platform: the command line, the resources, the
// rule that a derived form needs its description, the platform's back end, the application
// object, the main window, its commands and file drop, the file the command line names, the
// message loop.
#include <cstdio>
#include <memory>

#include "CommandLine.h"
#include "ProgramArguments.h"
#include "RegisterResources.h"
#include "StartText.h"
#include "document/FileDrop.h"
#include "document/PictureCommands.h"
#include "document/WindowCommands.h"
#include "platno/TPelunkaKresli.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"

#ifdef _WIN32
#include "backends/Win32Backend.h"
#else
#include "backends/QtBackend.h"
#endif

namespace {

#ifdef _WIN32
using PlatformBackend = ui::win32::Win32Backend;
std::unique_ptr<PlatformBackend> MakeBackend(const kresbar::CommandLine&) { return std::make_unique<PlatformBackend>(); }
#else
using PlatformBackend = ui::qt::QtBackend;
std::unique_ptr<PlatformBackend> MakeBackend(const kresbar::CommandLine& line) {
  return std::make_unique<PlatformBackend>(line.toolkitArguments);
}
#endif

// Answers --help, --version or a refused command line with its exit status; -1 for a command
// line that opens the window.
int AnswerWithoutWindow(const kresbar::CommandLine& line) {
  using kresbar::StartAction;
  switch (line.action) {
    case StartAction::ShowHelp:
      kresbar::ShowStartText(kresbar::HelpText(!kresbar::ToolkitOptions().empty()), kresbar::StartTextKind::Answer);
      return 0;
    case StartAction::ShowVersion:
      kresbar::ShowStartText(kresbar::VersionText(), kresbar::StartTextKind::Answer);
      return 0;
    case StartAction::Refuse:
      kresbar::ShowStartText(line.problem, kresbar::StartTextKind::Problem);
      return kresbar::kUsageExitStatus;
    case StartAction::OpenWindow:
      break;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const kresbar::CommandLine line =
      kresbar::ParseCommandLine(kresbar::ProgramArguments(argc, argv), kresbar::ToolkitOptions());
  if (const int status = AnswerWithoutWindow(line); status >= 0) return status;

  kresbar::RegisterResources();
  ui::RequireDerivedFormResource = true;
  std::unique_ptr<PlatformBackend> backend = MakeBackend(line);
  PlatformBackend& platform = *backend;
  ui::Application->SetBackend(std::move(backend));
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
  // A file dropped on the window opens as Ctrl+O opens one.
  if (commands) document::AttachFileDrop(*window, commands->Commands());
  // The file of the command line is opened once the window shows, as Ctrl+O would open it.
  if (commands && line.file)
    platform.WhenShown([&commands, file = *line.file] { commands->Commands().OpenFile(file); });
  ui::Application->Run();
  return ui::Application->ExitCode();
}
