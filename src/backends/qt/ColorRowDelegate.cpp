/*
 * Paints a row from back to front: background, swatch, caption and last the focus frame, so that
 * nothing covers the frame. The swatch's colour comes from the item's ColorRole and the places
 * from layout_, with rectangles converted to the model's type and back. The painter is saved and
 * restored around the helpers, because they change its pen, brush and font, and the view goes on
 * using it.
 */
#include "ColorRowDelegate.h"

#include <QPainter>

#include "PeerSupport.h"
#include "QtColors.h"

namespace ui::qt {

void ColorRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
  PaintSwatch(*painter, option.rect, index);
  PaintCaption(*painter, option, index);
  if (option.state & QStyle::State_HasFocus) PaintFocus(*painter, option);
  painter->restore();
}

void ColorRowDelegate::PaintSwatch(QPainter& painter, const QRect& row, const QModelIndex& index) const {
  const QRect swatch = ToQRect(layout_.Swatch(ToTRect(row)));
  // Without this return, a layout that leaves no room for the swatch could still get an outline.
  if (swatch.isEmpty()) return;
  const auto color = static_cast<graphics::TColor>(index.data(ColorRole).toInt());
  painter.fillRect(swatch, ToQColor(color));
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  // A swatch of 30 by 20 is passed as 29 by 19, which keeps the outline inside the filled pixels.
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));  // a cosmetic pen covers width + 1
}

void ColorRowDelegate::PaintCaption(QPainter& painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QRect text = ToQRect(layout_.Caption(ToTRect(option.rect)));
  painter.setFont(option.font);
  painter.setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
}

// A dotted rectangle on the row's edge, every other pixel, whatever the style draws for focus
// (Fusion shows its focus frame only after Tab).
void ColorRowDelegate::PaintFocus(QPainter& painter, const QStyleOptionViewItem& option) {
  const bool selected = option.state & QStyle::State_Selected;
  QPen dotted(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 0);
  // Dash lengths count in pen widths, and a pen of width 0 draws one pixel wide, so this is one
  // pixel on and one off.
  dotted.setDashPattern({1, 1});
  painter.setPen(dotted);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
}

}  // namespace ui::qt
