#pragma once
// What every peer widget shows the same way: its place and size in device pixels, its font,
// its background colour and its visibility.
#include <QWidget>

#include "ui/Control.h"

namespace ui::qt {

inline QRect ToQRect(const TRect& r) { return {r.Left, r.Top, static_cast<int>(r.Width()), static_cast<int>(r.Height())}; }
inline TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

void ShowBounds(QWidget& widget, const TControl& control);
void ShowFont(QWidget& widget, const TControl& control);
// The control's colour as the palette role the widget fills its background with; a control
// that shows its parent's colour (or none) keeps the parent's palette.
void ShowColor(QWidget& widget, const TControl& control, QPalette::ColorRole role);

// The changes that mean the same for every widget: bounds, font and visibility.
// Returns false for the changes the peer must show itself.
bool ShowCommonChange(QWidget& widget, const TControl& control, Change what);

}  // namespace ui::qt
