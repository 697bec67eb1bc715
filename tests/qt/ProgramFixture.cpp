#include "ProgramFixture.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "QtBackend.h"
#include "Resources.h"
#include "ui/Application.h"

namespace kresbar_test {

QWidget& MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "PelunkaKresli") return *widget;
  }
  qFatal("the main window does not exist");
}

platno::TPelunkaKresli& Form() { return *platno::PelunkaKresli; }

QImage OnScreen(QWidget& widget) {
  QWidget& window = MainWindow();
  const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  return window.screen()->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
}

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

QWidget& StartProgram() {
  static bool started = false;
  if (!started) {
    started = true;
    kresbar::RegisterResources();
    ui::RequireDerivedFormResource = true;
    ui::Application->Initialize();
    ui::Application->CreateForm(platno::PelunkaKresli);
    MainWindow().show();
    if (!QTest::qWaitForWindowExposed(&MainWindow())) qFatal("the main window was not exposed");
  }
  return MainWindow();
}

void StopProgram() {
  if (auto* backend = dynamic_cast<ui::qt::QtBackend*>(ui::Application->GetBackend())) backend->Shutdown();
}

}  // namespace kresbar_test
