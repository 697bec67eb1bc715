#pragma once
// A colour list: one row per entry of the model, drawn by ColorRowDelegate, a sunken frame
// and a vertical scroll bar. The user's selection by mouse or keyboard goes to the model,
// which raises the click event (also for a click on the selected row) and decides the
// selection the list shows.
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
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowEntries();
  void ShowSelection();
  void ShowRowHeight();
  bool EntriesShown() const;
  // Hands the row Qt moved the selection to over to the model, if it is another one.
  void ReportMovedSelection();

  TColorListBox* list_;
  ColorRowDelegate* rows_;
};

}  // namespace ui::qt
