#pragma once
// Keys as the controls see them: the platform's virtual-key numbers, which both back ends
// translate their key events to. A letter key is its capital letter's code, 'A' to 'Z'.
#include <cstdint>

namespace ui {

using Key = std::uint16_t;

namespace key {
constexpr Key Tab = 0x09;
constexpr Key Return = 0x0D;
constexpr Key Escape = 0x1B;
constexpr Key Space = 0x20;
constexpr Key PageUp = 0x21;
constexpr Key PageDown = 0x22;
constexpr Key End = 0x23;
constexpr Key Home = 0x24;
constexpr Key Left = 0x25;
constexpr Key Up = 0x26;
constexpr Key Right = 0x27;
constexpr Key Down = 0x28;
}  // namespace key

}  // namespace ui
