/*
 * Holds the state that controls share and reports changes to a peer, if one is attached. Setters
 * store the value first and notify afterwards, so the peer reads the new state. Colour and font
 * may come from the parent; they are resolved at each call and not copied down.
 */
#include "ui/Control.h"

#include "ui/WinControl.h"

namespace ui {

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  // The peer is told first, while the control is still in its parent's list.
  if (peer_) peer_->ControlDestroyed();
  if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Leaves the old parent before joining the new one, so the control is not in two lists at once.
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) parent_->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  TRect bounds{left, top, left + width, top + height};
  if (bounds == bounds_) return;
  bounds_ = bounds;
  NotifyPeer(Change::Bounds);
}

void TControl::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  NotifyPeer(Change::Caption);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  parentColor_ = false;
  NotifyPeer(Change::Color);
}

void TControl::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  NotifyPeer(Change::Color);
}

TColor TControl::EffectiveColor() const {
  // Climbs until a control has its own colour or has no parent. A label and its panel that both
  // follow their parents thus show the form's colour.
  return parentColor_ && parent_ ? parent_->EffectiveColor() : color_;
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  parentFont_ = false;
  NotifyPeer(Change::Font);
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  NotifyPeer(Change::Font);
}

const TFont& TControl::EffectiveFont() const {
  return parentFont_ && parent_ ? parent_->EffectiveFont() : font_;
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  NotifyPeer(Change::Visible);
}

void TControl::HandleCreated() {
  // Set first, so code run from AfterHandleCreated finds it true.
  handleAllocated_ = true;
  AfterHandleCreated();
}

void TControl::NotifyPeer(Change what) {
  if (peer_) peer_->Changed(what);
}

}  // namespace ui
