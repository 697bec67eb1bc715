/*
 * Supplies the headless back end as the platform's own.
 */
#include "ui/Backend.h"
#include "ui/HeadlessBackend.h"

namespace ui {

std::unique_ptr<Backend> CreatePlatformBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace ui
