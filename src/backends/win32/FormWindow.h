#pragma once
// The native window of a form: a registered window class with the form's colour, the
// client area at the form's place and size, the native child windows of its controls and
// the controls it paints itself. It is also the form's own peer.
//
// The window procedure only unpacks messages and calls the On... methods; painting
// (FormPaint.cpp), the mouse (FormMouse.cpp) and the controls' peers (FormChildren.cpp)
// each have a file of their own.
#include <map>
#include <memory>
#include <vector>

#include "BaseWindow.h"
#include "FormContext.h"
#include "GdiObjects.h"
#include "NativeControl.h"
#include "PaintedControl.h"
#include "ui/Form.h"

namespace ui::win32 {

class FormWindow : public BaseWindow<FormWindow>, public FormContext, public ControlPeer {
 public:
  explicit FormWindow(TForm& form);
  ~FormWindow() override;

  // Creates the window and the peers of all controls, hidden, and hands them to the models.
  void Create(bool mainWindow);
  // Shows the window and gives the keyboard focus to the first control the Tab key visits.
  void Show();

  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

  HWND ParentWindow() const override { return hwnd_; }
  HFONT FontFor(const TFont& font) override;
  HBRUSH BackgroundBrush() const override { return background_.get(); }
  void InvalidateClient(const TRect& r) override;
  void CaptureMouse(PaintedControl* control, bool capture) override;

  void Changed(Change what) override;
  void ControlDestroyed() override { form_ = nullptr; }

 private:
  void CreatePeers();
  void CreateNativeChildren(const std::vector<TWinControl*>& inTabOrder);
  void MarkDialogGroups();
  ControlPeer* PeerOf(const TControl* control) const;
  NativeControl* ChildById(int id) const;
  NativeControl* ChildByWindow(HWND child) const;

  void OnPaint();
  void OnSize(UINT kind, int width, int height);
  void OnGetMinMaxInfo(MINMAXINFO& info);
  void OnMouseButton(UINT msg, WPARAM wParam, int x, int y);
  void OnMouseMove(WPARAM wParam, int x, int y);
  void OnCaptureChanged(HWND newOwner);
  void OnCommand(HWND child, int notifyCode);
  void OnScroll(HWND child, int code);
  bool OnDrawItem(const DRAWITEMSTRUCT& item);
  bool OnMeasureItem(MEASUREITEMSTRUCT& item);
  HBRUSH OnControlColor(HWND child, HDC dc);
  void OnActivate(bool active);
  void OnDestroy();

  PaintedControl* ControlAt(int x, int y) const;
  // Where the window's top-left corner and size must be for the form's client rectangle.
  RECT WindowRectForClient() const;

  TForm* form_;
  bool mainWindow_ = false;
  BrushHandle background_;
  std::vector<std::pair<TFont, FontHandle>> fonts_;
  std::vector<std::unique_ptr<PaintedControl>> painted_;  // in the form's painting order
  std::map<int, std::unique_ptr<NativeControl>> native_;  // by control id
  PaintedControl* captureOwner_ = nullptr;
  HWND lastFocus_ = nullptr;
};

}  // namespace ui::win32
