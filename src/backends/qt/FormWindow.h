#pragma once
// The form's native window: a top-level widget whose client area stands at the form's Left
// and Top and has the form's client size, in the form's colour, caption and font. The
// controls are its children, placed absolutely; resizing the window moves none of them. It
// grows no larger than the desktop (or its opening size, if that is larger): the toolkit
// keeps a picture of the whole window, 4 GB at 32767 by 32767.
#include <QWidget>

#include <optional>

#include "WindowSizeGuard.h"
#include "ui/Form.h"

namespace ui::qt {

class FormWindow final : public QWidget, public ControlPeer {
 public:
  explicit FormWindow(TForm& form);

  void Changed(Change what) override;
  void ControlDestroyed() override { form_ = nullptr; }

  // The form and its controls forget their peers, before the widgets go.
  void DetachModels();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowPlace();
  void ShowBackground();
  void EndMouseCaptures();
  QSize LargestSize() const;

  TForm* form_;
  std::optional<QPoint> placeShown_;  // the client position last taken from the model
  QSize openingSize_;
  WindowSizeGuard sizeGuard_{*this, [this] { return LargestSize(); }};
};

}  // namespace ui::qt
