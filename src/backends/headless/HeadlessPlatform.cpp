/*
 * Linking this definition makes the headless back end the one that CreatePlatformBackend supplies.
 */
#include "ui/Backend.h"
#include "headless/HeadlessBackend.h"

namespace ui {

std::unique_ptr<Backend> CreatePlatformBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace ui
