#include "HeadlessWindow.h"

#include "platno/CompiledResources.h"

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
}

HeadlessSession::~HeadlessSession() {
  application_.reset();
  platno::PelunkaKresli = nullptr;
  ui::Application = previous_;
}

}  // namespace formreplay
