#include "HeadlessWindow.h"

#include "platno/CompiledResources.h"
#include "platno/DrawingState.h"

namespace formreplay {

HeadlessSession::HeadlessSession()
    : previous_(ui::Application), application_(std::make_unique<ui::TApplication>()) {
  auto backend = std::make_unique<ui::headless::HeadlessBackend>();
  backend_ = backend.get();
  application_->SetBackend(std::move(backend));
  ui::Application = application_.get();
  ui::RequireDerivedFormResource = true;
  platno::RegisterCompiledResources();
  application_->Initialize();
  StartDrawingState();
}

// The window module's variables live as long as the process; a session is one run of the
// program, so they start from their start values as in a new process.
void HeadlessSession::StartDrawingState() {
  platno::drawing = false;
  platno::rezim = platno::reCiara;
  platno::x0 = 0;
  platno::y0 = 0;
  platno::bmp.reset();
}

HeadlessSession::~HeadlessSession() {
  application_.reset();
  platno::PelunkaKresli = nullptr;
  ui::Application = previous_;
}

}  // namespace formreplay
