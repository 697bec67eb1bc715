// The peer of the start-up benchmark: the least a Qt Widgets program does to show a window of
// the program's size with a title.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("minimal");
  window.resize(800, 600);
  window.show();
  return application.exec();
}
