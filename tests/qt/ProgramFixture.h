#pragma once
// Starts the program in the test process as its main() does (resources, the application
// object with the Qt back end, the main window) and shows the window, so that tests drive
// the real widgets with real input events.
#include <QImage>
#include <QString>
#include <QWidget>

#include "platno/TPelunkaKresli.h"

namespace kresbar_test {

// Starts the program once per process; returns the shown, exposed main window.
QWidget& StartProgram();

// Puts the program back into its start state between the cases of one test process: the
// controls' start states (set as code sets them), the window's size, the drawing state,
// the canvas's pen and brush, and FormCreate's black picture.
void RestoreStartState();

// Ends the toolkit before the test program returns.
void StopProgram();

QWidget& MainWindow();
platno::TPelunkaKresli& Form();

// What the screen shows of the widget now: the window's backing store, as painted so far.
QImage OnScreen(QWidget& widget);

// Lets pending events, repaints included, run.
void Settle();

// The peer widget of the control with that name.
template <class W = QWidget>
W& Control(const QString& name) {
  W* widget = MainWindow().findChild<W*>(name);
  if (!widget) qFatal("no widget %s of the expected kind", qPrintable(name));
  return *widget;
}

}  // namespace kresbar_test
