/*
 * Starts FcInit on its own thread at construction and joins it at destruction.
 */
#include "FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

namespace ui::qt {

FontConfigPreload::FontConfigPreload() : reader_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() { reader_.join(); }

}  // namespace ui::qt
