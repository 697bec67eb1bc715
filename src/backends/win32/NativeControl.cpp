/*
 * Keeps a native child window in step with its model. CreateChild must come first, as the other
 * methods work on the window it makes. After Subclass, messages run through SubclassProc to
 * SubclassMessage, and from there DefaultMessage passes them on to the control's own procedure.
 */
#include "NativeControl.h"

#include "Text.h"
#include "ui/Event.h"

namespace ui::win32 {

NativeControl::~NativeControl() {
  if (control_) control_->SetPeer(nullptr);
  // The form's window may have taken its children with it already, which leaves hwnd_ set to a
  // window that no longer exists.
  if (hwnd_ && IsWindow(hwnd_)) {
    // Messages sent during DestroyWindow must not reach this object, whose derived part is already
    // gone.
    RemoveWindowSubclass(hwnd_, SubclassProc, 0);
    DestroyWindow(hwnd_);
  }
}

void NativeControl::CreateChild(const wchar_t* className, DWORD style, DWORD exStyle, int id) {
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (control_->Visible()) style |= WS_VISIBLE;
  if (control_->TabStop()) style |= WS_TABSTOP;
  TRect r = NativeBounds();
  // For a child window the menu argument carries the control id, which the form reads back with
  // GetDlgCtrlID to find the peer.
  hwnd_ = CreateWindowExW(exStyle, className, Widen(control_->Caption()).c_str(), style, r.Left, r.Top,
                          static_cast<int>(r.Width()), static_cast<int>(r.Height()), form_.ParentWindow(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  // The control does not own the font it is given; the form keeps it.
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.FontFor(control_->EffectiveFont())), FALSE);
}

void NativeControl::Changed(Change what) {
  if (!control_ || !hwnd_) return;
  switch (what) {
    case Change::Bounds:
      ApplyBounds();
      break;
    case Change::Caption:
      SetWindowTextW(hwnd_, Widen(control_->Caption()).c_str());
      // The bounds are applied again here and after a font change, so that a NativeBounds that
      // depends on the text stays right.
      ApplyBounds();
      break;
    case Change::Visible:
      // SW_SHOWNA shows the control without activating it.
      ShowWindow(hwnd_, control_->Visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case Change::Font:
      SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.FontFor(control_->EffectiveFont())), TRUE);
      ApplyBounds();
      break;
    case Change::Color:
      ::InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case Change::State:
      ShowState();
      ApplyTabStop();
      break;
  }
}

void NativeControl::ApplyBounds() {
  TRect r = NativeBounds();
  SetWindowPos(hwnd_, nullptr, r.Left, r.Top, static_cast<int>(r.Width()), static_cast<int>(r.Height()),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeControl::ApplyTabStop() {
  LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
  // Only the tab stop bit changes; WS_GROUP, set by the form for the arrow keys, stays.
  LONG_PTR wanted = control_->TabStop() ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
  if (wanted != style) SetWindowLongPtrW(hwnd_, GWL_STYLE, wanted);
}

// The procedure and the id 0 together name the subclass, so removing it takes the same pair. The
// window holds a plain pointer to this object, which the destructor withdraws.
void NativeControl::Subclass() { SetWindowSubclass(hwnd_, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this)); }

LRESULT NativeControl::SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefaultMessage(msg, wParam, lParam);
}

LRESULT NativeControl::DefaultMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(hwnd_, msg, wParam, lParam);
}

LRESULT CALLBACK NativeControl::SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR self) {
  auto* control = reinterpret_cast<NativeControl*>(self);
  // This is the last message a window gets, and the subclass has to be removed before the window
  // is gone.
  if (msg == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, SubclassProc, 0);
    return DefSubclassProc(hwnd, msg, wParam, lParam);
  }
  // Without a model there is nothing to tell, and the control just behaves as Windows made it.
  if (!control->control_) return DefSubclassProc(hwnd, msg, wParam, lParam);
  // An exception must not pass through the frames of Windows that called this procedure. It is
  // reported here, and the message gets its default handling.
  try {
    return control->SubclassMessage(msg, wParam, lParam);
  } catch (...) {
    ReportHandlerException(std::current_exception());
    return DefSubclassProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace ui::win32
