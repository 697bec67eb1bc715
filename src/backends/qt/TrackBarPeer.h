#pragma once
// A slider: horizontal, ticks below at every value, arrow keys by 1 and page keys or a click
// in the channel by 2. Every value the user moves it to goes to the model, which raises the
// change event; the release of a mouse button on it goes to the model too.
#include <QSlider>

#include "ui/TrackBar.h"

namespace ui::qt {

class TrackBarPeer final : public QSlider, public ControlPeer {
 public:
  TrackBarPeer(TTrackBar& trackBar, QWidget* parent);

  void Changed(Change what) override;
  void ControlDestroyed() override { trackBar_ = nullptr; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowState();
  void ValueChangedByUser(int value);

  TTrackBar* trackBar_;
  bool showingModel_ = false;  // the value changes because the model's did, not the user's
};

}  // namespace ui::qt
