#include "ColorRowDelegate.h"

#include <QPainter>

#include "QtColors.h"

namespace ui::qt {
namespace {

constexpr int kSwatchMargin = 3;  // between the row's edges and the swatch
constexpr int kTextGap = 4;       // between the swatch area and the text area
constexpr int kTextIndent = 2;    // inside the text area

}  // namespace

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

// The swatch covers columns 3 .. 3 + width - 1 and rows 3 .. height - 4 of the row, its
// outermost pixels black.
void ColorRowDelegate::PaintSwatch(QPainter& painter, const QRect& row, const QModelIndex& index) const {
  const QRect swatch(row.left() + kSwatchMargin, row.top() + kSwatchMargin, colorRectWidth_,
                     row.height() - 2 * kSwatchMargin);
  if (swatch.isEmpty()) return;
  const auto color = static_cast<graphics::TColor>(index.data(ColorRole).toInt());
  painter.fillRect(swatch, ToQColor(color));
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));  // a cosmetic pen covers width + 1
}

void ColorRowDelegate::PaintCaption(QPainter& painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  QRect text = option.rect;
  text.setLeft(option.rect.left() + colorRectWidth_ + kTextGap + kTextIndent);
  painter.setFont(option.font);
  painter.setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
}

// A dotted rectangle on the row's edge, every other pixel, whatever the style draws for focus
// (Fusion shows its focus frame only after Tab).
void ColorRowDelegate::PaintFocus(QPainter& painter, const QStyleOptionViewItem& option) {
  const bool selected = option.state & QStyle::State_Selected;
  QPen dotted(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 0);
  dotted.setDashPattern({1, 1});
  painter.setPen(dotted);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
}

}  // namespace ui::qt
