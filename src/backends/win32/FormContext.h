#pragma once
// What the controls of a form need from the form's window: the parent window, the shared
// GDI objects, redrawing a part of the client area and the mouse capture.
#include "Win32.h"
#include "ui/Font.h"
#include "ui/Types.h"

namespace ui::win32 {

class PaintedControl;

class FormContext {
 public:
  virtual ~FormContext() = default;
  virtual HWND ParentWindow() const = 0;
  // A font for the description's font, kept by the form for as long as the window lives.
  virtual HFONT FontFor(const TFont& font) = 0;
  // The brush of the form's background, for controls that show it behind themselves.
  virtual HBRUSH BackgroundBrush() const = 0;
  virtual void InvalidateClient(const TRect& r) = 0;
  // Every mouse message goes to control until it lets go (or another window takes over).
  virtual void CaptureMouse(PaintedControl* control, bool capture) = 0;
};

}  // namespace ui::win32
