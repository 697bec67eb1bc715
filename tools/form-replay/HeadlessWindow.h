#pragma once
// The sketch window as the program builds it, with no toolkit: an application object of its
// own with a headless back end, the compiled-in description, FormCreate, and the controls
// told that their native windows exist, so that they reach their start states.
#include <memory>
#include <type_traits>

#include "platno/TPelunkaKresli.h"
#include "ui/Application.h"
#include "backends/HeadlessBackend.h"

namespace formreplay {

class HeadlessSession {
 public:
  // Installs the session's application object as ui::Application and puts the window
  // module's drawing state back to its start values.
  HeadlessSession();
  // Frees the forms and puts the previous application object back.
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Creates a window of class F as the program does; a TPelunkaKresli (or a class derived
  // from it) is stored in platno::PelunkaKresli too. nullptr when creating it failed; the
  // report is in Backend().fatalReports.
  template <class F>
  F* NewWindow() {
    F* window = nullptr;
    application_->CreateForm(window);
    if constexpr (std::is_base_of_v<platno::TPelunkaKresli, F>) platno::PelunkaKresli = window;
    return Backend().fatalReports.empty() ? window : nullptr;
  }

  ui::TApplication& Application() { return *application_; }
  ui::headless::HeadlessBackend& Backend() { return *backend_; }

  // Puts the window module's drawing state back to its start values, as in a new process
  // (done by the constructor; again before each further window of a session).
  static void StartDrawingState();

 private:

  ui::TApplication* previous_;
  std::unique_ptr<ui::TApplication> application_;
  ui::headless::HeadlessBackend* backend_;
};

}  // namespace formreplay
