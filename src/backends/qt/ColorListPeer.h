#pragma once
// A colour list: one row per entry of the model, drawn by ColorRowDelegate, a sunken frame
// and a vertical scroll bar. The raw mouse and keys go to the model, which decides what they
// select and when the click event is raised; the list view itself selects nothing (no search
// by letters, no Ctrl+Space), it only shows the model's selection and scrolls it into view.
#include <QListWidget>

#include "ui/ColorListBox.h"

namespace ui::qt {

class ColorRowDelegate;

class ColorListPeer final : public QListWidget, public ControlPeer {
 public:
  ColorListPeer(TColorListBox& list, QWidget* parent);

  void Changed(Change what) override;
  void ControlDestroyed() override { list_ = nullptr; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void keyPressEvent(QKeyEvent* event) override;
  void keyboardSearch(const QString&) override {}

 private:
  void ShowEntries();
  void ShowSelection();
  void ShowRowHeight();
  bool EntriesShown() const;
  int RowAt(const QPoint& point) const;
  // The first row shown and the rows shown whole.
  ListView View() const;

  TColorListBox* list_;
  ColorRowDelegate* rows_;
};

}  // namespace ui::qt
