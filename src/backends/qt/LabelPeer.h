#pragma once
// A heading: its caption on one line in the window's font, with no background of its own,
// sized to the caption at the model's place.
#include <QLabel>

#include "ui/Label.h"

namespace ui::qt {

class LabelPeer final : public QLabel, public ControlPeer {
 public:
  LabelPeer(TLabel& label, QWidget* parent);

  void Changed(Change what) override;
  void ControlDestroyed() override { label_ = nullptr; }

 private:
  void ShowBackground();
  void SizeToCaption();

  TLabel* label_;
};

}  // namespace ui::qt
