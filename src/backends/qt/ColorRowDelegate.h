#pragma once
// Draws one row of a colour list: the row filled with the highlight colour when selected
// (else the list's own colour), a swatch of the entry's colour with a black outline, the
// caption beside it, where the model's row layout puts them, and the focus rectangle on
// the focused row.
#include <QStyledItemDelegate>

#include "ui/ColorListBox.h"

namespace ui::qt {

class ColorRowDelegate : public QStyledItemDelegate {
 public:
  // The item's TColor is stored under this role; system colours are resolved at each paint,
  // so a swatch follows the desktop's colour scheme.
  static constexpr int ColorRole = Qt::UserRole + 1;

  explicit ColorRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

  void SetLayout(const ColorRowLayout& layout) { layout_ = layout; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void PaintSwatch(QPainter& painter, const QRect& row, const QModelIndex& index) const;
  void PaintCaption(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
  static void PaintFocus(QPainter& painter, const QStyleOptionViewItem& option);

  ColorRowLayout layout_;
};

}  // namespace ui::qt
