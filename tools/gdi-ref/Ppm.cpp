/*
 * Builds a binary PPM in memory and writes it in one go; pixels must hold width * height entries,
 * because the header comes from the arguments alone.
 */
#include "Ppm.h"

#include <fstream>

namespace gdiref {

bool WritePpm(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
  std::string data = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  data.reserve(data.size() + pixels.size() * 3);
  for (uint32_t p : pixels) {
    data.push_back(static_cast<char>(p >> 16 & 0xFF));
    data.push_back(static_cast<char>(p >> 8 & 0xFF));
    data.push_back(static_cast<char>(p & 0xFF));
  }
  // Binary mode stops Windows from expanding sample bytes equal to 10 into CR LF.
  std::ofstream out(path, std::ios::binary);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  return static_cast<bool>(out);
}

}  // namespace gdiref
