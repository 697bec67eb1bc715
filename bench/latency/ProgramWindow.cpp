/*
 * Starts the program's form inside the benchmark process and turns points of the drawing area into
 * mouse events on the native window, so that Qt itself routes each one to the widget beneath. The
 * constructor finds the window and the area by object name, and the input helpers rely on both
 * pointers. Press, Move and Release leave their repaint pending until Present runs, while
 * ClickControl runs it itself.
 */
#include "ProgramWindow.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>

#include "RegisterResources.h"
#include "backends/QtBackend.h"
#include "ui/Application.h"

namespace latency {

ProgramWindow::ProgramWindow() {
  // Qt reads this when the application object is constructed, so it has to be set before the back
  // end starts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  kresbar::RegisterResources();
  ui::RequireDerivedFormResource = true;
  ui::Application->SetBackend(std::make_unique<ui::qt::QtBackend>());
  ui::Application->Initialize();
  ui::Application->CreateForm(platno::PelunkaKresli);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "PelunkaKresli") window_ = widget;
  }
  if (!window_) qFatal("the program's window was not created");
  area_ = window_->findChild<QWidget*>("Image1");
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_)) qFatal("the window was not exposed");
}

ProgramWindow::~ProgramWindow() {
  if (auto* backend = dynamic_cast<ui::qt::QtBackend*>(ui::Application->GetBackend())) backend->Shutdown();
}

QPoint ProgramWindow::InWindow(QPoint areaPoint) const { return area_->mapTo(window_, areaPoint); }

void ProgramWindow::Press(QPoint p) const {
  QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, InWindow(p));
}

void ProgramWindow::Move(QPoint p) const { QTest::mouseMove(window_->windowHandle(), InWindow(p)); }

void ProgramWindow::Release(QPoint p) const {
  QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, InWindow(p));
}

void ProgramWindow::ClickControl(const char* name) const {
  QWidget* control = window_->findChild<QWidget*>(name);
  // The native window takes window coordinates, so the control's centre is mapped up to it.
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, control->mapTo(window_, control->rect().center()));
  Present();
}

void ProgramWindow::Present() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace latency
