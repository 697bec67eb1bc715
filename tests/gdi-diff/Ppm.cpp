/*
 * Loads a P6 picture into packed pixels: the header is parsed as text, one number at a time, then
 * all samples are read in one block and packed three to a pixel.
 */
#include "Ppm.h"

#include <cstdio>
#include <fstream>

namespace {

bool readHeaderNumber(std::istream& in, int& value) {
  in >> std::ws;
  while (in.peek() == '#') {
    std::string comment;
    std::getline(in, comment);
    in >> std::ws;
  }
  return static_cast<bool>(in >> value);
}

}  // namespace

std::optional<PpmImage> readPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  PpmImage image;
  int maxValue = 0;
  if (!(in >> magic) || magic != "P6" || !readHeaderNumber(in, image.width) ||
      !readHeaderNumber(in, image.height) || !readHeaderNumber(in, maxValue) || maxValue != 255 ||
      image.width <= 0 || image.height <= 0) {
    std::fprintf(stderr, "%s: not a binary PPM with 8-bit samples\n", path.c_str());
    return std::nullopt;
  }
  // Skips exactly one byte, since the first samples may themselves equal white space and must not
  // be eaten.
  in.get();  // the single white space after the header
  // The cast makes the whole product size_t, so it is not computed in int.
  std::vector<unsigned char> bytes(static_cast<size_t>(image.width) * image.height * 3);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    std::fprintf(stderr, "%s: picture data cut short\n", path.c_str());
    return std::nullopt;
  }
  image.pixels.resize(bytes.size() / 3);
  // The bytes 255, 128, 0 become 0xFF8000.
  for (size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = uint32_t{bytes[3 * i]} << 16 | uint32_t{bytes[3 * i + 1]} << 8 | bytes[3 * i + 2];
  return image;
}
