// Binary PPM (P6) pictures as the replay tools write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PpmImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top-down rows

  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The picture in PATH, or nothing (with a message on stderr) if it is no P6 of 8-bit samples.
std::optional<PpmImage> readPpm(const std::string& path);
