#include "PeerFactory.h"

#include <QWidget>

#include <algorithm>

#include "ButtonPeer.h"
#include "ColorListPeer.h"
#include "ImagePeer.h"
#include "LabelPeer.h"
#include "RadioButtonPeer.h"
#include "SpeedButtonPeer.h"
#include "TrackBarPeer.h"

namespace ui::qt {
namespace {

template <class Model, class Peer>
QWidget* TryCreate(TControl& control, QWidget& window) {
  auto* model = dynamic_cast<Model*>(&control);
  if (!model) return nullptr;
  auto* peer = new Peer(*model, &window);
  control.SetPeer(peer);
  return peer;
}

QWidget* CreatePeer(TControl& control, QWidget& window) {
  for (auto create : {TryCreate<TImage, ImagePeer>, TryCreate<TButton, ButtonPeer>,
                      TryCreate<TSpeedButton, SpeedButtonPeer>, TryCreate<TRadioButton, RadioButtonPeer>,
                      TryCreate<TLabel, LabelPeer>, TryCreate<TTrackBar, TrackBarPeer>,
                      TryCreate<TColorListBox, ColorListPeer>}) {
    if (QWidget* peer = create(control, window)) return peer;
  }
  return nullptr;
}

// Controls with a native window of their own lie above those their parent draws (the drawing
// area, the tool buttons and the headings), each group in creation order.
void StackNativeControlsOnTop(const std::vector<std::pair<TControl*, QWidget*>>& peers) {
  for (const auto& [control, widget] : peers) {
    if (dynamic_cast<TWinControl*>(control)) widget->raise();
  }
}

// The native controls chained for the Tab key in the form's order for them.
void SetTabOrder(const TForm& form, const std::vector<std::pair<TControl*, QWidget*>>& peers) {
  QWidget* previous = nullptr;
  for (TWinControl* control : form.ChildrenInTabOrder()) {
    auto found = std::find_if(peers.begin(), peers.end(), [control](const auto& peer) { return peer.first == control; });
    if (found == peers.end()) continue;
    if (previous) QWidget::setTabOrder(previous, found->second);
    previous = found->second;
  }
}

}  // namespace

void CreatePeers(TForm& form, QWidget& window) {
  std::vector<std::pair<TControl*, QWidget*>> peers;
  for (TControl* control : form.Controls()) {
    if (QWidget* peer = CreatePeer(*control, window)) peers.emplace_back(control, peer);
  }
  StackNativeControlsOnTop(peers);
  SetTabOrder(form, peers);
}

}  // namespace ui::qt
