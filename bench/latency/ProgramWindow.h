#pragma once
// The program's window, started in this process as main() starts it, on the offscreen
// platform, with helpers to deliver mouse input to it as the platform does.
#include <QPoint>
#include <QWidget>

#include "platno/TPelunkaKresli.h"

namespace latency {

class ProgramWindow {
 public:
  ProgramWindow();  // starts the program and shows its window
  ~ProgramWindow();

  QWidget& Window() const { return *window_; }
  QWidget& DrawingArea() const { return *area_; }
  platno::TPelunkaKresli& Form() const { return *platno::PelunkaKresli; }

  // Input at a point of the drawing area, through the native window.
  void Press(QPoint p) const;
  void Move(QPoint p) const;
  void Release(QPoint p) const;
  void ClickControl(const char* name) const;

  // Runs what is pending: the repaint the last input asked for, onto the window's surface.
  static void Present();

 private:
  QPoint InWindow(QPoint areaPoint) const;

  QWidget* window_ = nullptr;
  QWidget* area_ = nullptr;
};

}  // namespace latency
