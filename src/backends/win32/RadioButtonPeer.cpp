/*
 * Wraps a native button whose mark, text colour and size come from the model, while subclassing
 * routes its input to that model.
 */
#include "RadioButtonPeer.h"

#include "ButtonInput.h"
#include "GdiObjects.h"
#include "Text.h"

namespace ui::win32 {

void RadioButtonPeer::Create(int id) {
  CreateChild(WC_BUTTONW, BS_RADIOBUTTON, 0, id);
  ShowState();
  // Subclassing comes last, so messages sent during creation bypass SubclassMessage.
  Subclass();
}

LRESULT RadioButtonPeer::SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETDLGCODE) return ButtonDialogCode(DefaultMessage(msg, wParam, lParam), lParam, true);
  // The native button runs first and its result is kept; a message withheld from it yields 0 but
  // is still delivered below.
  const LRESULT result = NativeButtonMaySee(msg, wParam) ? DefaultMessage(msg, wParam, lParam) : 0;
  DeliverButtonInput(radio_, hwnd_, msg, wParam, lParam);
  return result;
}

HBRUSH RadioButtonPeer::OnControlColor(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, FontColor(radio_.EffectiveFont()));
  return form_.BackgroundBrush();
}

void RadioButtonPeer::ShowState() {
  SendMessageW(hwnd_, BM_SETCHECK, radio_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Ignores the model's own width and height: a text of 50 by 13 with a mark of 15 gives 73 by 15.
TRect RadioButtonPeer::NativeBounds() const {
  std::wstring caption = Widen(radio_.Caption());
  HDC dc = GetDC(nullptr);
  HGDIOBJ oldFont = SelectObject(dc, form_.FontFor(radio_.EffectiveFont()));
  SIZE text{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  SelectObject(dc, oldFont);
  ReleaseDC(nullptr, dc);
  // The mark, the gap the button leaves after it, the text and room for the focus frame.
  int mark = GetSystemMetrics(SM_CXMENUCHECK);
  int width = mark + 4 + text.cx + 4;
  int height = std::max<int>(text.cy + 2, mark);
  return {radio_.Left(), radio_.Top(), radio_.Left() + width, radio_.Top() + height};
}

}  // namespace ui::win32
