#include "ButtonPeer.h"

#include "PeerSupport.h"

namespace ui::qt {

// The face keeps the platform's own colours, as native push buttons do.
ButtonPeer::ButtonPeer(TButton& button, QWidget* parent) : ButtonInput<QPushButton>(parent), button_(&button) {
  setObjectName(QString::fromStdString(button.Name()));
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  for (Change what : {Change::Bounds, Change::Font, Change::Caption}) Changed(what);
}

void ButtonPeer::Changed(Change what) {
  if (!button_ || ShowCommonChange(*this, *button_, what)) return;
  if (what == Change::Caption) setText(QString::fromStdString(button_->Caption()));
}

}  // namespace ui::qt
