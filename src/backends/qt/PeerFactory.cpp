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

void SetTabOrder(const std::vector<std::pair<TControl*, QWidget*>>& peers) {
  std::vector<std::pair<int, QWidget*>> chain;
  for (const auto& [control, widget] : peers) {
    if (auto* winControl = dynamic_cast<TWinControl*>(control)) chain.emplace_back(winControl->TabOrder(), widget);
  }
  std::stable_sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) {
    return static_cast<unsigned>(a.first) < static_cast<unsigned>(b.first);  // -1, no order, last
  });
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
}

}  // namespace

void CreatePeers(TForm& form, QWidget& window) {
  std::vector<std::pair<TControl*, QWidget*>> peers;
  for (TControl* control : form.Controls()) {
    if (QWidget* peer = CreatePeer(*control, window)) peers.emplace_back(control, peer);
  }
  StackNativeControlsOnTop(peers);
  SetTabOrder(peers);
}

}  // namespace ui::qt
