/*
 * Copies a control's properties onto its widget, for the peers to share. ShowCommonChange picks
 * the helper by the kind of change; colour is left to the peer, which knows the palette role.
 */
#include "PeerSupport.h"

#include "QtColors.h"
#include "QtFonts.h"

namespace ui::qt {

void ShowBounds(QWidget& widget, const TControl& control) {
  widget.setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
}

void ShowFont(QWidget& widget, const TControl& control) { widget.setFont(ToQFont(control.EffectiveFont())); }

void ShowColor(QWidget& widget, const TControl& control, QPalette::ColorRole role) {
  // ParentColor, clNone and clDefault all count as having no colour of its own.
  const TColor color = control.ParentColor() ? graphics::clNone : control.Color();
  if (color == graphics::clNone || color == graphics::clDefault) {
    widget.setPalette(QPalette());  // back to the parent's
    return;
  }
  // Starting from the current palette keeps the other roles as they are.
  QPalette palette = widget.palette();
  palette.setColor(role, ToQColor(color));
  widget.setPalette(palette);
}

bool ShowCommonChange(QWidget& widget, const TControl& control, Change what) {
  switch (what) {
    case Change::Bounds: ShowBounds(widget, control); return true;
    case Change::Font: ShowFont(widget, control); return true;
    case Change::Visible: widget.setVisible(control.Visible()); return true;
    default: return false;
  }
}

}  // namespace ui::qt
