#pragma once
// Numbers stored in picture files, read from a span whose bounds the caller has checked.
#include <cstdint>
#include <span>

namespace document {

inline std::uint32_t LittleEndian16(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (std::uint32_t{b[at + 1]} << 8);
}
inline std::uint32_t LittleEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return LittleEndian16(b, at) | (LittleEndian16(b, at + 2) << 16);
}
inline std::uint32_t BigEndian16(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t{b[at]} << 8) | b[at + 1];
}
inline std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return (BigEndian16(b, at) << 16) | BigEndian16(b, at + 2);
}

}  // namespace document
