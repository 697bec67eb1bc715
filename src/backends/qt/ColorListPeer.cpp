/*
 * Keeps a list widget in step with its TColorListBox: Changed pulls rows, heights, colours and
 * selection out of the model, while the mouse and key handlers push input to it as row numbers.
 * Because those handlers leave the widget's selection alone, a click becomes visible only when the
 * model answers with Change::State. list_ turns null when the control is destroyed, so Changed and
 * the handlers test it first, and the private helpers rely on that test.
 */
#include "ColorListPeer.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ColorRowDelegate.h"
#include "PeerSupport.h"
#include "QtKeys.h"
#include "MouseInput.h"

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
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setAutoScroll(false);  // the model says when the selected row is scrolled into view
  setSortingEnabled(false);
  setFocusPolicy(Qt::StrongFocus);
  setItemDelegate(rows_);
  for (Change what : {Change::Bounds, Change::Font, Change::Color, Change::State}) Changed(what);
}

void ColorListPeer::Changed(Change what) {
  if (!list_) return;
  if (ShowCommonChange(*this, *list_, what)) {
    // With ItemHeight 0 the row height follows the font, so the size hints are set again.
    if (what == Change::Font) ShowRowHeight();
    return;
  }
  if (what == Change::Color) ShowColor(*this, *list_, QPalette::Base);
  if (what == Change::State) {
    rows_->SetLayout(list_->RowLayout());
    // Rebuilding clears the widget's selection and current row, so it is done only when the count
    // or a colour differs.
    if (!EntriesShown()) ShowEntries();
    ShowSelection();
    // The layout lives in the delegate, where the view does not notice a change, so the repaint is
    // asked for here.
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

// ItemHeight 0: a row is the font's height and 2 pixels, as a native list that draws its own
// rows makes it, so that both programs show the same rows whole and page alike.
void ColorListPeer::ShowRowHeight() {
  const int height = list_->ItemHeight() > 0 ? list_->ItemHeight() : QFontMetrics(font()).height() + 2;
  for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, height));
}

void ColorListPeer::ShowSelection() {
  const int index = list_->ItemIndex();
  // clearSelection leaves the current row in place: going from row 3 to -1 and back to 3 finds
  // currentRow() still 3, and only isSelected() tells that the row must be selected again. An
  // unchanged selection returns here, so it does not scroll the list.
  if (index == currentRow() && (index < 0 || item(index)->isSelected())) return;
  if (index < 0) {
    clearSelection();
    return;
  }
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  if (list_->ScrollsToSelection()) scrollToItem(item(index));
}

// A point on no row gives an invalid index, whose row is -1, and the model receives that -1.
int ColorListPeer::RowAt(const QPoint& point) const { return indexAt(point).row(); }

ListView ColorListPeer::View() const {
  const int top = indexAt(QPoint(1, 1)).row();
  const int rowHeight = count() > 0 ? visualItemRect(item(0)).height() : 0;
  // A viewport 132 pixels high with rows of 20 shows 132 / 20 = 6 whole rows. An empty list has no
  // row to measure and reports top 0 and one row, which also avoids dividing by zero.
  return {std::max(top, 0), rowHeight > 0 ? viewport()->height() / rowHeight : 1};
}

// Qt's own handlers are left out: the model selects. The focus comes with the press
// (StrongFocus), before this is called.
void ColorListPeer::mousePressEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (list_ && button) list_->UserMouseDown(*button, RowAt(event->position().toPoint()));
}

void ColorListPeer::mouseMoveEvent(QMouseEvent* event) {
  if (list_ && (event->buttons() & Qt::LeftButton)) list_->UserMouseMove(RowAt(event->position().toPoint()));
}

void ColorListPeer::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = ToMouseButton(event->button());
  if (list_ && button) list_->UserMouseUp(*button, RowAt(event->position().toPoint()));
}

void ColorListPeer::keyPressEvent(QKeyEvent* event) {
  if (list_) list_->UserKeyDown(ToKey(*event), View());
  event->accept();
}

}  // namespace ui::qt
