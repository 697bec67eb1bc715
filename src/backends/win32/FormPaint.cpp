// Painting the form: its background, then the controls without a window of their own in
// creation order. The native children paint themselves (WS_CLIPCHILDREN keeps them out).
#include "FormWindow.h"

namespace ui::win32 {

void FormWindow::OnPaint() {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwnd_, &ps);
  TRect update = ToTRect(ps.rcPaint);

  // The background everywhere but under the picture, which would flash otherwise.
  int saved = SaveDC(dc);
  for (const auto& control : painted_) {
    if (!control->Shown()) continue;
    TRect opaque = control->OpaqueArea();
    if (!opaque.IsEmpty()) ExcludeClipRect(dc, opaque.Left, opaque.Top, opaque.Right, opaque.Bottom);
  }
  FillRect(dc, &ps.rcPaint, background_.get());
  RestoreDC(dc, saved);

  for (const auto& control : painted_) {
    if (control->Shown() && !control->Area().Intersected(update).IsEmpty()) control->Paint(dc, ps.rcPaint);
  }
  EndPaint(hwnd_, &ps);
}

}  // namespace ui::win32
