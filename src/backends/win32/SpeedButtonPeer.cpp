/*
 * Draws the button afresh from the model on each paint and forwards the mouse to it, keeping no
 * pressed state of its own.
 */
#include "SpeedButtonPeer.h"

#include "GdiObjects.h"
#include "Text.h"

namespace ui::win32 {

void SpeedButtonPeer::Paint(HDC dc, const RECT&) {
  bool pressed = button_.DrawnPressed();
  RECT face = ToRECT(button_.BoundsRect());
  // BF_ADJUST shrinks face to the area inside the edge, where the caption is then centred.
  DrawEdge(dc, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
  // The edge is already drawn, so only the caption shifts.
  if (pressed) OffsetRect(&face, 1, 1);

  HGDIOBJ oldFont = SelectObject(dc, form_.FontFor(button_.EffectiveFont()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  std::wstring caption = Widen(button_.Caption());
  // DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

void SpeedButtonPeer::MouseDown(TMouseButton button, TShiftState shift, int, int) {
  button_.UserMouseDown(button, shift);
}

void SpeedButtonPeer::MouseMove(TShiftState, int, int, bool over) { button_.UserMouseMove(over); }

void SpeedButtonPeer::MouseUp(TMouseButton button, TShiftState, int, int, bool over) {
  button_.UserMouseUp(button, over);
}

}  // namespace ui::win32
