// A second peer of the start-up benchmark: plain Qt Widgets code that shows a window with the
// controls of the program's window (lists of the sixteen colours with swatches, buttons,
// sliders, radio buttons, headings and a black drawing area, in the window's font), and none
// of the program's own layers. Against it, the program's start-up shows what those layers cost.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QWidget>

#include <utility>

namespace {

const char* const kColors[] = {"clBlack", "clMaroon", "clGreen", "clOlive", "clNavy",   "clPurple",
                               "clTeal",  "clGray",   "clSilver", "clRed",  "clLime",   "clYellow",
                               "clBlue",  "clFuchsia", "clAqua", "clWhite"};
const QRgb kRgb[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                     0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

void ColorList(QWidget* window, int x, int y, int w, int h) {
  auto* list = new QListWidget(window);
  list->setGeometry(x, y, w, h);
  for (int i = 0; i < 16; ++i) {
    QPixmap swatch(30, 20);
    swatch.fill(QColor(kRgb[i]));
    list->addItem(new QListWidgetItem(QIcon(swatch), kColors[i]));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("same controls");
  window.setFixedSize(924, 534);
  window.setPalette(QPalette(QColor(0xB1, 0xC2, 0xFC)));
  window.setAutoFillBackground(true);
  QFont font("Purisa");
  font.setPixelSize(15);
  font.setBold(true);
  font.setItalic(true);
  window.setFont(font);

  auto* area = new QWidget(&window);
  area->setGeometry(296, 24, 608, 496);
  area->setPalette(QPalette(Qt::black));
  area->setAutoFillBackground(true);
  ColorList(&window, 8, 32, 129, 186);
  ColorList(&window, 6, 288, 135, 132);
  int y = 32;
  for (const char* tool : {"pero", "obdlznik", "elipsa", "Ciara"}) {
    auto* button = new QToolButton(&window);
    button->setText(tool);
    button->setCheckable(true);
    button->setGeometry(146, y, 123, 36);
    y += 38;
  }
  const std::pair<const char*, QRect> buttons[] = {{"guma", {146, 184, 125, 35}}, {"zmaz", {6, 488, 125, 35}}};
  for (const auto& [caption, place] : buttons) {
    auto* button = new QPushButton(caption, &window);
    button->setGeometry(place);
  }
  for (int x : {8, 149}) {
    auto* slider = new QSlider(Qt::Horizontal, &window);
    slider->setRange(1, 50);
    slider->setGeometry(x, 224, 122, 40);
  }
  y = 300;
  for (const char* pattern : {"solid", "horizontal", "vertical", "bdiagonal", "fdiagonal", "cross", "diagcross", "clearr"}) {
    auto* radio = new QRadioButton(pattern, &window);
    radio->setGeometry(156, y, 120, 24);
    y += 28;
  }
  const std::pair<const char*, QPoint> headings[] = {
      {"farba a veľkosť pera", {6, 8}}, {"Nástroje", {176, 12}}, {"farba výplne", {24, 272}}};
  for (const auto& [caption, at] : headings) {
    auto* label = new QLabel(QString::fromUtf8(caption), &window);
    label->move(at);
    label->adjustSize();
  }
  window.show();
  return application.exec();
}
