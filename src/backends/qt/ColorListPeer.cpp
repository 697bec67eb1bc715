#include "ColorListPeer.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ColorRowDelegate.h"
#include "PeerSupport.h"

namespace ui::qt {

ColorListPeer::ColorListPeer(TColorListBox& list, QWidget* parent)
    : QListWidget(parent), list_(&list), rows_(new ColorRowDelegate(this)) {
  setObjectName(QString::fromStdString(list.Name()));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUniformItemSizes(true);
  setSortingEnabled(false);
  setFocusPolicy(Qt::StrongFocus);
  setItemDelegate(rows_);
  for (Change what : {Change::Bounds, Change::Font, Change::Color, Change::State}) Changed(what);
}

void ColorListPeer::Changed(Change what) {
  if (!list_ || ShowCommonChange(*this, *list_, what)) return;
  if (what == Change::Color) ShowColor(*this, *list_, QPalette::Base);
  if (what == Change::State) {
    rows_->SetLayout(list_->RowLayout());
    if (!EntriesShown()) ShowEntries();
    ShowSelection();
    viewport()->update();
  }
}

bool ColorListPeer::EntriesShown() const {
  if (count() != list_->ItemCount()) return false;
  for (int i = 0; i < count(); ++i) {
    if (item(i)->data(ColorRowDelegate::ColorRole).toInt() != list_->ItemColor(i)) return false;
  }
  return true;
}

void ColorListPeer::ShowEntries() {
  clear();
  for (int i = 0; i < list_->ItemCount(); ++i) {
    auto* row = new QListWidgetItem(QString::fromStdString(list_->ItemCaption(i)), this);
    row->setData(ColorRowDelegate::ColorRole, static_cast<int>(list_->ItemColor(i)));
  }
  ShowRowHeight();
}

// ItemHeight 0 leaves the row height to Qt's default for a row of text in the list's font.
void ColorListPeer::ShowRowHeight() {
  if (list_->ItemHeight() <= 0) return;
  for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, list_->ItemHeight()));
}

void ColorListPeer::ShowSelection() {
  const int index = list_->ItemIndex();
  if (index == currentRow() && (index < 0 || item(index)->isSelected())) return;
  if (index < 0) {
    clearSelection();
    return;
  }
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  scrollToItem(item(index));
}

void ColorListPeer::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;  // only the left button selects
  QListWidget::mousePressEvent(event);
  const int row = indexAt(event->position().toPoint()).row();
  if (list_ && row >= 0) list_->UserSelect(row);
}

void ColorListPeer::mouseMoveEvent(QMouseEvent* event) {
  QListWidget::mouseMoveEvent(event);
  if (event->buttons() & Qt::LeftButton) ReportMovedSelection();
}

void ColorListPeer::keyPressEvent(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  ReportMovedSelection();
}

void ColorListPeer::ReportMovedSelection() {
  const int row = currentRow();
  if (list_ && row >= 0 && item(row)->isSelected() && row != list_->ItemIndex()) list_->UserSelect(row);
}

}  // namespace ui::qt
