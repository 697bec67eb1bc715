#include "HeadlessWindow.h"

#include "graphics/Color.h"
#include "platno/CompiledResources.h"

namespace formreplay {

HeadlessSession::HeadlessSession()
    : previous_(ui::Application), application_(std::make_unique<ui::TApplication>()) {
  auto backend = std::make_unique<ui::HeadlessBackend>();
  backend_ = backend.get();
  application_->SetBackend(std::move(backend));
  ui::Application = application_.get();
  ui::RequireDerivedFormResource = true;
  platno::RegisterCompiledResources();
  // What Initialize() does for a program, without asking for a platform back end: the
  // headless one is already installed and gives the system colours.
  graphics::SetSystemColorProvider([this](int index) { return backend_->SystemColor(index); });
}

HeadlessSession::~HeadlessSession() {
  application_.reset();
  platno::PelunkaKresli = nullptr;
  ui::Application = previous_;
}

}  // namespace formreplay
