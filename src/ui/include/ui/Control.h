#pragma once
// TControl: a component with a place on its parent, a caption, a colour, a font, visibility
// and the click and mouse events. Every change made through a setter is passed on to the
// control's peer, if it has one.
#include <string>

#include "ui/Component.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/Peer.h"

namespace ui {

class TWinControl;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  std::string_view ClassName() const override { return "TControl"; }
  const PropertyTable& Properties() const override;

  TWinControl* Parent() const { return parent_; }
  // Moves the control to the end of the new parent's Controls().
  void SetParent(TWinControl* parent);

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return static_cast<int>(bounds_.Width()); }
  int Height() const { return static_cast<int>(bounds_.Height()); }
  TRect BoundsRect() const { return bounds_; }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  // Setting Color clears ParentColor. EffectiveColor is what is shown: the parent's
  // effective colour while ParentColor is set, else Color (clNone: no background).
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);
  TColor EffectiveColor() const;

  // Setting Font clears ParentFont; EffectiveFont is the parent's while ParentFont is set.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);
  const TFont& EffectiveFont() const;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

  ControlPeer* Peer() const { return peer_; }
  void SetPeer(ControlPeer* peer) { peer_ = peer; }

  // The back end calls this once the control's native window (or its peer, for controls
  // drawn by their parent) exists; the control then hands its state to it, raising nothing.
  void HandleCreated();
  bool HandleAllocated() const { return handleAllocated_; }

  // The platform took away the mouse capture this control asked its peer for (another
  // window grabbed the pointer, a modal window opened): what the control does about the
  // buttons still held. Controls that never capture ignore it.
  virtual void UserCaptureLost() {}

 protected:
  void NotifyPeer(Change what);
  // Changes the bounds without telling the peer: for sizes that come from the back end.
  void StoreBounds(const TRect& bounds) { bounds_ = bounds; }
  // What a control settles when its native window appears; see HandleCreated.
  virtual void AfterHandleCreated() {}
  // Runs handler with this control as sender, unless the control is loading.
  template <class Handler, class... Args>
  void Raise(const Handler& handler, Args... args) {
    if (!IsLoading()) CallHandler(handler, static_cast<TObject*>(this), args...);
  }

 private:
  friend class TWinControl;

  TWinControl* parent_ = nullptr;
  TRect bounds_{};
  std::string caption_;
  TColor color_ = graphics::clDefault;
  bool parentColor_ = true;
  TFont font_;
  bool parentFont_ = true;
  bool visible_ = true;
  ControlPeer* peer_ = nullptr;
  bool handleAllocated_ = false;
};

}  // namespace ui
