#pragma once
// Picture files as the program reads and writes them: read by our own decoders, the same on
// both programs (PictureDecoding.h); written as 24-bit bitmaps in plain C++ or as PNG by the
// platform's encoder, to a temporary file beside the target and renamed over it.
#include <memory>
#include <string>

#include "document/PlatformServices.h"

namespace document {

// The file's image, its top-left maxWidth x maxHeight pixels laid on black; or why not, in
// the user's words or the system's. Safe on any thread.
DecodeResult ReadPictureFile(const std::string& path, std::int32_t maxWidth, std::int32_t maxHeight);

// Empty when written; else the reason.
std::string WritePictureFile(const std::string& path, FileFormat format, const graphics::TBitmap& picture,
                             ImageCodecs& codecs);

// The platform's PNG encoder (Qt's or WIC), defined by the platform's library.
std::unique_ptr<ImageCodecs> CreatePlatformCodecs();

}  // namespace document
