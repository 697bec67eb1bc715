#pragma once
// The base of each native child window (push button, radio button, slider, colour list):
// creates the window at the model's place and with its font, keeps it in step with the
// model's bounds, caption, visibility and font, and receives the notifications that the
// form reflects to it (WM_COMMAND, WM_HSCROLL, WM_DRAWITEM, WM_MEASUREITEM, WM_CTLCOLOR*).
#include "FormContext.h"
#include "Win32.h"
#include "ui/Peer.h"
#include "ui/WinControl.h"

namespace ui::win32 {

class NativeControl : public ControlPeer {
 public:
  NativeControl(FormContext& form, TWinControl& control) : form_(form), control_(&control) {}
  ~NativeControl() override;

  // Creates the child window with the given control id; the peer must be findable by that
  // id already, since some messages arrive while the window is being created.
  virtual void Create(int id) = 0;
  HWND Window() const { return hwnd_; }
  const TControl* Model() const { return control_; }

  virtual void OnCommand(int notifyCode) { (void)notifyCode; }
  virtual void OnScroll(int code) { (void)code; }
  virtual void OnDrawItem(const DRAWITEMSTRUCT& item) { (void)item; }
  virtual void OnMeasureItem(MEASUREITEMSTRUCT& item) { (void)item; }
  // The brush for WM_CTLCOLOR*; nullptr lets the window draw in its own colours.
  virtual HBRUSH OnControlColor(HDC dc) { (void)dc; return nullptr; }

  void Changed(Change what) override;
  void TakeFocus() override {
    if (hwnd_) SetFocus(hwnd_);
  }
  void ControlDestroyed() override { control_ = nullptr; }

 protected:
  void CreateChild(const wchar_t* className, DWORD style, DWORD exStyle, int id);
  // Subclasses the window so that SubclassMessage sees its messages first.
  void Subclass();
  virtual LRESULT SubclassMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultMessage(UINT msg, WPARAM wParam, LPARAM lParam);

  // The model's state changed (checked, position, selection): show it.
  virtual void ShowState() {}
  // The size the window takes; by default the model's bounds.
  virtual TRect NativeBounds() const { return control_->BoundsRect(); }
  void ApplyBounds();
  void ApplyTabStop();

  FormContext& form_;
  TWinControl* control_;
  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);
};

}  // namespace ui::win32
