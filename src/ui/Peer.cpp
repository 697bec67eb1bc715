#include "ui/Peer.h"

namespace ui {

ControlPeer::~ControlPeer() = default;

}  // namespace ui
