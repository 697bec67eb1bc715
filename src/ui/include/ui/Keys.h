#pragma once
// Keys as the controls see them: the platform's virtual-key numbers, which both back ends
// translate their key events to. A letter key is its capital letter's code, 'A' to 'Z'.
#include <cstdint>

namespace ui {

using TKey = std::uint16_t;

namespace key {
constexpr TKey Tab = 0x09;
constexpr TKey Return = 0x0D;
constexpr TKey Escape = 0x1B;
constexpr TKey Space = 0x20;
constexpr TKey PageUp = 0x21;
constexpr TKey PageDown = 0x22;
constexpr TKey End = 0x23;
constexpr TKey Home = 0x24;
constexpr TKey Left = 0x25;
constexpr TKey Up = 0x26;
constexpr TKey Right = 0x27;
constexpr TKey Down = 0x28;
}  // namespace key

}  // namespace ui
