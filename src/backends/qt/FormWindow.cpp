#include "FormWindow.h"

#include <QResizeEvent>
#include <QScreen>

#include "PeerSupport.h"
#include "QtColors.h"

namespace ui::qt {

FormWindow::FormWindow(TForm& form) : form_(&form) {
  setObjectName(QString::fromStdString(form.Name()));
  setAutoFillBackground(true);
  for (Change what : {Change::Caption, Change::Color, Change::Font, Change::Bounds}) Changed(what);
  openingSize_ = size();
  setMaximumSize(LargestSize());  // a window manager keeps the window within it
}

void FormWindow::Changed(Change what) {
  if (!form_) return;
  switch (what) {
    case Change::Bounds: ShowPlace(); break;
    case Change::Caption: setWindowTitle(QString::fromStdString(form_->Caption())); break;
    case Change::Color: ShowBackground(); break;
    case Change::Font: ShowFont(*this, *form_); break;
    case Change::Visible: setVisible(form_->Visible()); break;
    case Change::State: break;
  }
}

void FormWindow::DetachModels() {
  if (!form_) return;
  for (TControl* control : form_->Controls()) control->SetPeer(nullptr);
  form_->SetPeer(nullptr);
  form_ = nullptr;
}

// setGeometry places the client area, the frame going around it. A model change that only
// follows the user's resizing must not move the window back to where it opened.
void FormWindow::ShowPlace() {
  const QRect wanted(form_->Left(), form_->Top(), form_->ClientWidth(), form_->ClientHeight());
  if (placeShown_ != wanted.topLeft()) {
    setGeometry(wanted);
  } else if (wanted.size() != size()) {
    resize(wanted.size());
  }
  placeShown_ = wanted.topLeft();
}

void FormWindow::ShowBackground() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(form_->EffectiveColor()));
  setPalette(palette);
}

// A modal window (the exception report) takes the mouse away: a drag that was going on will
// see no release.
bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked && form_) EndMouseCaptures();
  return QWidget::event(event);
}

void FormWindow::EndMouseCaptures() {
  for (TControl* control : form_->Controls()) control->UserCaptureLost();
}

QSize FormWindow::LargestSize() const {
  const QSize desktop = screen() ? screen()->availableVirtualSize() : QSize();
  return desktop.expandedTo(openingSize_).boundedTo(QSize(TForm::kMaxClientSize, TForm::kMaxClientSize));
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize size = event->size();
  // Without a window manager, nothing holds the window to its largest size: take it back.
  if (const QSize largest = LargestSize(); !largest.isEmpty() && size != size.boundedTo(largest)) {
    resize(size.boundedTo(largest));
    return;
  }
  if (form_ && (size.width() != form_->ClientWidth() || size.height() != form_->ClientHeight()))
    form_->UserResized(size.width(), size.height());
}

}  // namespace ui::qt
