/*
 * Carries model changes over to a QLabel. Font, caption and bounds changes all end in
 * SizeToCaption, because the widget's size comes from its text while the model gives only the
 * position. Once the model is gone, changes are ignored.
 */
#include "LabelPeer.h"

#include "PeerSupport.h"
#include "QtColors.h"

namespace ui::qt {

LabelPeer::LabelPeer(TLabel& label, QWidget* parent) : QLabel(parent), label_(&label) {
  setObjectName(QString::fromStdString(label.Name()));
  setAutoFillBackground(false);
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  // Bounds needs no entry: the font and caption cases already place the label.
  for (Change what : {Change::Font, Change::Caption, Change::Color}) Changed(what);
}

void LabelPeer::Changed(Change what) {
  if (!label_) return;
  switch (what) {
    case Change::Bounds: SizeToCaption(); break;
    case Change::Caption: setText(QString::fromStdString(label_->Caption())); SizeToCaption(); break;
    case Change::Font: ShowFont(*this, *label_); SizeToCaption(); break;
    case Change::Color: ShowBackground(); break;
    case Change::Visible: setVisible(label_->Visible()); break;
    case Change::State: break;
  }
}

// With no colour of its own (clNone) the window's background shows behind the text.
void LabelPeer::ShowBackground() {
  const bool ownColor = !label_->ParentColor() && label_->Color() != graphics::clNone;
  setAutoFillBackground(ownColor);
  ShowColor(*this, *label_, QPalette::Window);
}

// sizeHint follows the text and font set so far, so callers set those first.
void LabelPeer::SizeToCaption() { setGeometry(QRect(QPoint(label_->Left(), label_->Top()), sizeHint())); }

}  // namespace ui::qt
