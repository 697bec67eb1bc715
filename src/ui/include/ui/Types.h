#pragma once
// The basic vocabulary of the ui library: colours and geometry from graphics, mouse
// buttons, the shift state and the shapes of event handlers.
#include <cstdint>
#include <functional>

#include "graphics/Color.h"
#include "graphics/Rect.h"

namespace ui {

using graphics::TColor;
using graphics::TPoint;
using graphics::TRect;

class TObject;

enum TMouseButton { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };

// The modifier keys and mouse buttons held, and whether the event belongs to a double click.
using TShiftState = std::uint32_t;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssLeft = 1u << 3;
constexpr TShiftState ssRight = 1u << 4;
constexpr TShiftState ssMiddle = 1u << 5;
constexpr TShiftState ssDouble = 1u << 6;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Whether a change made by code may raise the control's event.
enum class Notify { Raise, Silent };

}  // namespace ui
