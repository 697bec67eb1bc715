#pragma once
// The PNG encoder of the platform's imaging component (WIC), which ships with Windows: no
// library beside the program.
#include <span>

#include "document/PlatformServices.h"

namespace document::win32 {

class WicImageCodecs final : public ImageCodecs {
 public:
  EncodeResult EncodePng(const graphics::TBitmap& picture) override;
};

}  // namespace document::win32
