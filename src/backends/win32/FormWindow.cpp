/*
 * Runs a form's native window from its creation to its end. Create makes the window and then the
 * peers, and Show comes after it. HandleMessage takes the window's messages apart and hands them
 * to the On... methods, while Changed carries changes of the model the other way, to the window.
 * The form may go before the window does, which leaves form_ null, so the destructor, OnSize and
 * Changed test it first.
 */
#include "FormWindow.h"

#include <algorithm>

#include "Text.h"

namespace ui::win32 {

namespace {

constexpr wchar_t kClassName[] = L"KresbarForm";
// These two styles serve both to create the window and to compute its frame; if the two uses
// differed, the client area would come out at the wrong size.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

HICON ProgramIcon(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

FormWindow::FormWindow(TForm& form) : form_(&form) {}

FormWindow::~FormWindow() {
  // With no owner left, a capture change during the destruction calls no painted control.
  captureOwner_ = nullptr;
  if (form_) form_->SetPeer(nullptr);
  // The children's last notifications must not reach the peers being destroyed: the window
  // goes, with its children, before the members do.
  if (hwnd_) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
  }
}

RECT FormWindow::WindowRectForClient() const {
  RECT r = ToRECT(form_->BoundsRect());
  // The frame is added outwards, without a menu. With a frame of 8 pixels at the sides and bottom
  // and 31 at the top, a client area of 100, 100, 500, 400 needs a window of 92, 69, 508, 408.
  AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
  return r;
}

void FormWindow::Create(bool mainWindow) {
  mainWindow_ = mainWindow;
  WNDCLASSEXW wc{};
  // Without this style Windows sends no double-click messages to the form, and ssDouble would not
  // be set for the controls it paints.
  wc.style = CS_DBLCLKS;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = ProgramIcon(GetSystemMetrics(SM_CXICON));
  wc.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON));
  RegisterClassOnce(wc, kClassName);

  background_ = CreateSolidBrushFor(form_->EffectiveColor());
  RECT r = WindowRectForClient();
  // The last argument reaches the window procedure in the CREATESTRUCT of the creation messages.
  // hwnd_ must be set by the time CreatePeers runs, because the native children are created with
  // it as their parent. The style has no WS_VISIBLE, so the window stays hidden until Show.
  CreateWindowExW(kExStyle, kClassName, Widen(form_->Caption()).c_str(), kStyle, r.left, r.top, r.right - r.left,
                  r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  CreatePeers();
}

void FormWindow::Show() {
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  // Paints at once instead of waiting for the message loop to get to WM_PAINT.
  UpdateWindow(hwnd_);
  HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  if (first) SetFocus(first);
}

LRESULT FormWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT paints the background, leaving out the picture to avoid flicker
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_LBUTTONUP:
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_RBUTTONUP:
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_MBUTTONUP:
      // The coordinates are signed: during a capture the pointer may be left of or above the
      // client area, and LOWORD would turn -5 into 65531.
      OnMouseButton(msg, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_XBUTTONDOWN: case WM_XBUTTONDBLCLK: case WM_XBUTTONUP:
      OnMouseButton(msg, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return TRUE;  // the X button messages want TRUE when handled
    case WM_MOUSEMOVE:
      OnMouseMove(wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      OnCaptureChanged(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_COMMAND:
      // lParam is null for a menu or accelerator command; ChildByWindow then finds no child and
      // nothing happens.
      OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_HSCROLL:
      OnScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam));
      return 0;
    case WM_DRAWITEM:
      return OnDrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    case WM_MEASUREITEM:
      return OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      // The brush stays the property of whoever made it, as Windows does not delete it. Null means
      // that the child has no wish of its own, and DefWindowProcW supplies the usual colours.
      if (HBRUSH brush = OnControlColor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
        return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_ACTIVATE:
      // Returning 0 matters here: DefWindowProcW would put the focus on the form itself and undo
      // what OnActivate restores.
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
  }
  return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

// Looks for an equal font before making a new one, so equal descriptions share one handle. The
// native controls keep using the handle they got with WM_SETFONT, so an entry must not be removed
// while they live. Growing the vector moves only the owners and leaves the handles as they are.
HFONT FormWindow::FontFor(const TFont& font) {
  for (const auto& [known, handle] : fonts_)
    if (known == font) return handle.get();
  fonts_.emplace_back(font, CreateGdiFont(font));
  return fonts_.back().second.get();
}

void FormWindow::InvalidateClient(const TRect& r) {
  if (!hwnd_ || r.IsEmpty()) return;
  RECT rect = ToRECT(r);
  ::InvalidateRect(hwnd_, &rect, FALSE);
}

void FormWindow::OnSize(UINT kind, int width, int height) {
  // Minimizing reports a size of 0 by 0, which must not reach the model as a size the user chose.
  if (kind != SIZE_MINIMIZED && form_) form_->UserResized(width, height);
}

// Windows holds the user's resizing within the desktop already; the form's own bound holds
// as well, the frame added around it.
void FormWindow::OnGetMinMaxInfo(MINMAXINFO& info) {
  // The rectangle starts at 0, so after the frame is added its width is that of the whole window:
  // 8 pixels on each side make the limit kMaxClientSize + 16. The smaller of this and the limit of
  // Windows holds.
  RECT largest{0, 0, TForm::kMaxClientSize, TForm::kMaxClientSize};
  AdjustWindowRectEx(&largest, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)));
  info.ptMaxTrackSize.x = std::min<LONG>(info.ptMaxTrackSize.x, largest.right - largest.left);
  info.ptMaxTrackSize.y = std::min<LONG>(info.ptMaxTrackSize.y, largest.bottom - largest.top);
}

void FormWindow::OnActivate(bool active) {
  // Keep the focused control across switches to other windows, as a dialog does.
  if (!active) {
    // The focus is still on the child when the deactivation arrives. Only children are remembered,
    // not the form itself.
    HWND focus = GetFocus();
    if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
  } else if (lastFocus_ && IsWindow(lastFocus_)) {
    // The remembered child may have been destroyed in the meantime, hence the IsWindow test.
    SetFocus(lastFocus_);
  }
}

void FormWindow::OnDestroy() {
  // Only the main window ends the message loop; closing another form leaves the program running.
  if (mainWindow_) PostQuitMessage(0);
}

void FormWindow::Changed(Change what) {
  if (!form_ || !hwnd_) return;
  switch (what) {
    case Change::Bounds: {
      RECT client{};
      GetClientRect(hwnd_, &client);
      // GetClientRect starts at 0, so right and bottom are the width and height. A size that came
      // from the user through OnSize matches already and is not set a second time.
      if (client.right == form_->ClientWidth() && client.bottom == form_->ClientHeight()) break;
      RECT r = WindowRectForClient();
      SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case Change::Caption:
      SetWindowTextW(hwnd_, Widen(form_->Caption()).c_str());
      break;
    case Change::Color:
      // The assignment deletes the old brush, so BackgroundBrush has to be asked afresh for each
      // use. The children are redrawn too, as some show this colour behind themselves.
      background_ = CreateSolidBrushFor(form_->EffectiveColor());
      RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      break;
    case Change::Font:
    case Change::State:
      ::InvalidateRect(hwnd_, nullptr, FALSE);
      break;
    case Change::Visible:
      ShowWindow(hwnd_, form_->Visible() ? SW_SHOW : SW_HIDE);
      break;
  }
}

}  // namespace ui::win32
