#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gdiref {

// Writes 0x00RRGGBB pixels as a binary PPM (P6); false if the file cannot be written.
bool WritePpm(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);

}  // namespace gdiref
