#pragma once
// The raw mouse and keys of a push or radio button (a native BUTTON), handed to its model,
// which alone decides what is a click (ui/ButtonControl.h). The button still draws its own
// pressed look; its BN_CLICKED goes unheard, and keys other than the space bar never reach
// it. The dialog manager is kept from treating it as a push button that can be the default
// one: Return neither clicks it nor draws it as the default button.
#include "Win32.h"
#include "ui/ButtonControl.h"

namespace ui::win32 {

// WM_GETDLGCODE of such a button: the button's own code without the default-button bits;
// Return comes to the button as a key, and the arrows too when wantArrows.
LRESULT ButtonDialogCode(LRESULT ownCode, LPARAM message, bool wantArrows);

// Whether the native button may see the message (it draws the press of the left button and
// of the space bar); false for the keys it must not act on and for BM_SETSTYLE's default look.
bool NativeButtonMaySee(UINT msg, WPARAM wParam);

// Hands a mouse, key or focus message to the model.
void DeliverButtonInput(ButtonControl& button, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace ui::win32
