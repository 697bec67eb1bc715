/*
 * Brings up the program's main window inside the test process, resets it between cases and reads
 * back what the screen shows. StartProgram has to come first: MainWindow searches the top-level
 * widgets by object name and ends the process if the form's is absent, and Form needs the global
 * form pointer to be set. StopProgram comes last.
 */
#include "ProgramFixture.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <memory>

#include "RegisterResources.h"
#include "backends/QtBackend.h"
#include "platno/DrawingState.h"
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
  // grabWindow takes its area relative to the window, hence the mapping from the widget's corner.
  const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  return window.screen()->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
}

// Several rounds, because handling one event can post others, such as a repaint after a resize;
// the fixed count keeps it from running on without end.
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
    ui::Application->SetBackend(std::make_unique<ui::qt::QtBackend>());
    ui::Application->Initialize();
    ui::Application->CreateForm(platno::PelunkaKresli);
    MainWindow().show();
    if (!QTest::qWaitForWindowExposed(&MainWindow())) qFatal("the main window was not exposed");
    // Keys and the focus reach only the active window; on an X server with no window manager
    // nobody else activates it.
    MainWindow().activateWindow();
    if (!QTest::qWaitForWindowActive(&MainWindow())) qFatal("the main window did not become active");
  }
  return MainWindow();
}

void RestoreStartState() {
  platno::TPelunkaKresli& form = Form();
  // Leaves the maximised state first, so that the size below applies to a normal window.
  MainWindow().showNormal();
  MainWindow().resize(924, 534);
  form.Ciara->SetDown(true);
  form.solid->SetChecked(true);
  form.TrackBar1->SetPosition(5);
  form.TrackBar2->SetPosition(1);
  form.ColorListBox1->SetSelected(graphics::clNone);
  form.ColorListBox2->SetSelected(graphics::clBlack);
  graphics::TCanvas& canvas = form.Image1->Canvas();
  canvas.Pen = graphics::TPen();
  canvas.Brush = graphics::TBrush();
  canvas.MoveTo(0, 0);
  // Set after the controls, so that nothing their setters trigger can overwrite these values.
  platno::drawing = false;
  platno::rezim = platno::reCiara;
  platno::x0 = platno::y0 = 0;
  form.FormCreate(&form);
  Settle();
}

void StopProgram() {
  if (auto* backend = dynamic_cast<ui::qt::QtBackend*>(ui::Application->GetBackend())) backend->Shutdown();
}

}  // namespace kresbar_test
