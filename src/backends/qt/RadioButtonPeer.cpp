#include "RadioButtonPeer.h"

#include "PeerSupport.h"

namespace ui::qt {

RadioButtonPeer::RadioButtonPeer(TRadioButton& button, QWidget* parent)
    : ButtonInput<QRadioButton>(parent), button_(&button) {
  setObjectName(QString::fromStdString(button.Name()));
  setAutoExclusive(false);
  for (Change what : {Change::Font, Change::Caption, Change::State}) Changed(what);
}

void RadioButtonPeer::Changed(Change what) {
  if (!button_) return;
  switch (what) {
    case Change::Bounds: SizeToCaption(); break;
    case Change::Caption: setText(QString::fromStdString(button_->Caption())); SizeToCaption(); break;
    case Change::Font: ShowFont(*this, *button_); SizeToCaption(); break;
    case Change::State: ShowState(); break;
    case Change::Visible: setVisible(button_->Visible()); break;
    case Change::Color: break;  // the window's background shows through
  }
}

// Only the checked button is reached with the Tab key; a click still gives any one the focus.
void RadioButtonPeer::ShowState() {
  setChecked(button_->Checked());
  setFocusPolicy(button_->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

// The button sizes itself to its mark and caption; its place stays where the model puts it.
void RadioButtonPeer::SizeToCaption() { setGeometry(QRect(QPoint(button_->Left(), button_->Top()), sizeHint())); }

}  // namespace ui::qt
