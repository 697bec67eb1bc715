#pragma once
// Reading the mouse messages of Windows in the model's terms.
#include <optional>

#include "Win32.h"
#include "ui/Types.h"

namespace ui::win32 {

// The button of a press (WM_xBUTTONDOWN or WM_xBUTTONDBLCLK), or nothing for other messages.
std::optional<TMouseButton> ButtonPress(UINT msg, WPARAM wParam);
// The button of a release (WM_xBUTTONUP), or nothing for other messages.
std::optional<TMouseButton> ButtonRelease(UINT msg, WPARAM wParam);
bool IsDoubleClick(UINT msg);
// The keys and buttons held, from a mouse message's wParam and the keyboard's state.
TShiftState ShiftState(WPARAM wParam);

}  // namespace ui::win32
