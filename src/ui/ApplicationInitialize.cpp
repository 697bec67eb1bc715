// Initialize() lives apart from the rest of the application object: it is the one place
// that needs a platform back end, so programs and tools that install their own back end
// and never call it link without one.
#include "graphics/Color.h"
#include "ui/Application.h"

namespace ui {

void TApplication::Initialize() {
  if (!backend_) backend_ = CreatePlatformBackend();
  backend_->Initialize();
  Backend* backend = backend_.get();
  graphics::SetSystemColorProvider([backend](int index) { return backend->SystemColor(index); });
}

}  // namespace ui
