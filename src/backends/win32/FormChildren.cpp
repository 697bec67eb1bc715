// The peers of a form's controls: which kind of peer each control gets, the native child
// windows created in tab order (so that the dialog keys visit them in that order), and the
// notifications the form passes on to the child they came from.
#include "ColorListPeer.h"
#include "FormWindow.h"
#include "LabelPeer.h"
#include "ImagePeer.h"
#include "ButtonPeer.h"
#include "RadioButtonPeer.h"
#include "SpeedButtonPeer.h"
#include "TrackBarPeer.h"

namespace ui::win32 {

namespace {

std::unique_ptr<PaintedControl> MakePaintedPeer(FormContext& form, TControl& control) {
  if (auto* image = dynamic_cast<TImage*>(&control)) return std::make_unique<ImagePeer>(form, *image);
  if (auto* button = dynamic_cast<TSpeedButton*>(&control)) return std::make_unique<SpeedButtonPeer>(form, *button);
  if (auto* label = dynamic_cast<TLabel*>(&control)) return std::make_unique<LabelPeer>(form, *label);
  return nullptr;
}

std::unique_ptr<NativeControl> MakeNativePeer(FormContext& form, TWinControl& control) {
  if (auto* button = dynamic_cast<TButton*>(&control)) return std::make_unique<ButtonPeer>(form, *button);
  if (auto* radio = dynamic_cast<TRadioButton*>(&control)) return std::make_unique<RadioButtonPeer>(form, *radio);
  if (auto* bar = dynamic_cast<TTrackBar*>(&control)) return std::make_unique<TrackBarPeer>(form, *bar);
  if (auto* list = dynamic_cast<TColorListBox*>(&control)) return std::make_unique<ColorListPeer>(form, *list);
  return nullptr;
}

}  // namespace

void FormWindow::CreatePeers() {
  for (TControl* control : form_->Controls()) {
    if (auto painted = MakePaintedPeer(*this, *control)) painted_.push_back(std::move(painted));
  }
  CreateNativeChildren(form_->ChildrenInTabOrder());
  MarkDialogGroups();

  form_->SetPeer(this);
  form_->HandleCreated();
  for (TControl* control : form_->Controls()) {
    if (ControlPeer* peer = PeerOf(control)) {
      control->SetPeer(peer);
      control->HandleCreated();
    }
  }
}

ControlPeer* FormWindow::PeerOf(const TControl* control) const {
  for (const auto& painted : painted_)
    if (painted->Model() == control) return painted.get();
  for (const auto& [id, native] : native_)
    if (native->Model() == control) return native.get();
  return nullptr;
}

void FormWindow::CreateNativeChildren(const std::vector<TWinControl*>& inTabOrder) {
  int id = 100;
  for (TWinControl* control : inTabOrder) {
    auto child = MakeNativePeer(*this, *control);
    if (!child) continue;
    NativeControl* created = child.get();
    native_[id] = std::move(child);  // findable before its window exists: WM_MEASUREITEM
    created->Create(id);
    ++id;
  }
}

void FormWindow::MarkDialogGroups() {
  // Every control starts a group of its own except the radio buttons, which form one group
  // together, so that the arrow keys move among them.
  bool previousWasRadio = false;
  for (auto& [id, child] : native_) {
    (void)id;
    bool isRadio = dynamic_cast<RadioButtonPeer*>(child.get()) != nullptr;
    if (!isRadio || !previousWasRadio) {
      LONG_PTR style = GetWindowLongPtrW(child->Window(), GWL_STYLE);
      SetWindowLongPtrW(child->Window(), GWL_STYLE, style | WS_GROUP);
    }
    previousWasRadio = isRadio;
  }
}

NativeControl* FormWindow::ChildById(int id) const {
  auto found = native_.find(id);
  return found == native_.end() ? nullptr : found->second.get();
}

NativeControl* FormWindow::ChildByWindow(HWND child) const {
  if (!child || GetParent(child) != hwnd_) return nullptr;
  return ChildById(GetDlgCtrlID(child));
}

void FormWindow::OnCommand(HWND child, int notifyCode) {
  if (NativeControl* control = ChildByWindow(child)) control->OnCommand(notifyCode);
}

void FormWindow::OnScroll(HWND child, int code) {
  if (NativeControl* control = ChildByWindow(child)) control->OnScroll(code);
}

bool FormWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
  NativeControl* control = ChildById(static_cast<int>(item.CtlID));
  if (!control) return false;
  control->OnDrawItem(item);
  return true;
}

bool FormWindow::OnMeasureItem(MEASUREITEMSTRUCT& item) {
  NativeControl* control = ChildById(static_cast<int>(item.CtlID));
  if (!control) return false;
  control->OnMeasureItem(item);
  return true;
}

HBRUSH FormWindow::OnControlColor(HWND child, HDC dc) {
  NativeControl* control = ChildByWindow(child);
  return control ? control->OnControlColor(dc) : nullptr;
}

}  // namespace ui::win32
