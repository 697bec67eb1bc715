// The window as the user first sees it: place, caption, colour and font; every control at its
// place with its caption, kind and start state; the tab order; how a colour-list row and a tool
// button are drawn; and that resizing or maximising the window moves nothing.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "ProgramFixture.h"
#include "graphics/Color.h"

using namespace kresbar_test;

namespace {

const QColor kFormColor(177, 194, 252);
const QColor kListColor(191, 223, 255);

// Kinds whose size follows their caption: only the place is fixed.
bool SizesItself(const QString& kind) { return kind == "label" || kind == "radio"; }

// The casts accept derived classes as well. Both button kinds are QAbstractButtons, QLabel and
// QListWidget are QFrames and QSlider is a QAbstractSlider, so the closing test turns down each of
// the five kinds named before it.
bool IsKind(QWidget& widget, const QString& kind) {
  if (kind == "push") return qobject_cast<QPushButton*>(&widget);
  if (kind == "radio") return qobject_cast<QRadioButton*>(&widget);
  if (kind == "label") return qobject_cast<QLabel*>(&widget);
  if (kind == "slider") return qobject_cast<QSlider*>(&widget);
  if (kind == "list") return qobject_cast<QListWidget*>(&widget);
  // The drawing area and the tool buttons are plain widgets that paint themselves.
  return !qobject_cast<QAbstractButton*>(&widget) && !qobject_cast<QFrame*>(&widget) &&
         !qobject_cast<QAbstractSlider*>(&widget);
}

QString CaptionOf(QWidget& widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
  return {};
}

// The colour of a tool button's face beside its caption, away from the edges.
QColor FaceColor(QWidget& button) { return QColor(OnScreen(button).pixel(6, button.height() / 2)); }

// Places are relative to the parent widget, so moving the window itself does not change them. The
// map is ordered by name, which lets two snapshots be compared whole. Control ends the process if
// a form control has no widget of its name.
QMap<QString, QRect> PlacesOfAllControls() {
  QMap<QString, QRect> places;
  for (ui::TControl* control : Form().Controls()) {
    const QString name = QString::fromStdString(control->Name());
    places[name] = Control(name).geometry();
  }
  return places;
}

}  // namespace

// Qt Test runs the slots in the order they are declared, and no slot here restores the start state
// in between. StartStates therefore has to stay ahead of TabOrder, which leaves bdiagonal checked
// instead of solid, and a new test that changes the window has to put back what later ones rely
// on.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { StartProgram(); }

  void WindowPlaceAndLook() {
    QWidget& window = MainWindow();
    QCOMPARE(window.windowTitle(), QString("PelunkaKresli"));
    QCOMPARE(window.geometry(), QRect(558, 134, 924, 534));  // the client area, frame around it
    QCOMPARE(window.devicePixelRatio(), 1.0);                // device pixels at any density
    const QList<QSize> iconSizes = window.windowIcon().availableSizes();  // from "MAINICON"
    for (int size : {16, 32, 48, 64, 128, 256}) QVERIFY(iconSizes.contains(QSize(size, size)));
    const QFontInfo font(window.font());
    QCOMPARE(font.family(), QString("Purisa"));
    QCOMPARE(font.pixelSize(), 15);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    const QImage screen = OnScreen(window);
    QCOMPARE(QColor(screen.pixel(285, 300)), kFormColor);  // between the radio buttons and the drawing area
    // The drawing area ends at x 903 and y 519, so this point lies in the strip of bare form right
    // of and below it.
    QCOMPARE(QColor(screen.pixel(920, 530)), kFormColor);
    const QImage picture = OnScreen(Control("Image1"));
    QCOMPARE(picture.size(), QSize(608, 496));
    // QCOMPARE returns from the test at the first pixel that differs, so a wrong picture gives one
    // failure and not thousands.
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) QCOMPARE(QColor(picture.pixel(x, y)), QColor(Qt::black));
    }
  }

  void ControlPlaces_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Image1") << "drawn" << QRect(296, 24, 608, 496) << "";
    QTest::newRow("zmaz") << "push" << QRect(6, 488, 125, 35) << "zmaz";
    QTest::newRow("ColorListBox1") << "list" << QRect(8, 32, 129, 186) << "";
    QTest::newRow("TrackBar1") << "slider" << QRect(8, 224, 125, 48) << "";
    QTest::newRow("guma") << "push" << QRect(146, 184, 125, 35) << "guma";
    QTest::newRow("TrackBar2") << "slider" << QRect(149, 224, 122, 39) << "";
    QTest::newRow("pero") << "drawn" << QRect(144, 32, 125, 38) << "";
    QTest::newRow("obdlznik") << "drawn" << QRect(146, 72, 123, 39) << "";
    QTest::newRow("elipsa") << "drawn" << QRect(150, 112, 119, 31) << "";
    // Width and height 0 stand for a size that is not fixed; for labels and radio buttons only the
    // top left corner of the rectangle is used.
    QTest::newRow("Label1") << "label" << QRect(6, 8, 0, 0) << "farba a veľkosť pera";
    QTest::newRow("Label2") << "label" << QRect(176, 12, 0, 0) << "Nástroje";
    QTest::newRow("ColorListBox2") << "list" << QRect(6, 288, 135, 132) << "";
    QTest::newRow("Label3") << "label" << QRect(24, 272, 0, 0) << "farba výplne";
    QTest::newRow("Ciara") << "drawn" << QRect(146, 147, 112, 30) << "";
    QTest::newRow("solid") << "radio" << QRect(160, 296, 0, 0) << "solid";
    QTest::newRow("horizontal") << "radio" << QRect(160, 322, 0, 0) << "horizontal";
    QTest::newRow("vertical") << "radio" << QRect(161, 353, 0, 0) << "vertical";
    QTest::newRow("cross") << "radio" << QRect(162, 440, 0, 0) << "cross";
    QTest::newRow("diagcross") << "radio" << QRect(162, 472, 0, 0) << "diagcross";
    QTest::newRow("clearr") << "radio" << QRect(160, 496, 0, 0) << "clearr";
    QTest::newRow("bdiagonal") << "radio" << QRect(161, 378, 0, 0) << "bdiagonal";
    QTest::newRow("fdiagonal") << "radio" << QRect(160, 408, 0, 0) << "fdiagonal";
  }

  void ControlPlaces() {
    QFETCH(QString, kind);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    // The row's tag doubles as the control's object name, so a tag has to be spelled exactly as
    // the control is named.
    QWidget& widget = Control(QTest::currentDataTag());
    QVERIFY(IsKind(widget, kind));
    QVERIFY(widget.isVisible());
    QCOMPARE(CaptionOf(widget), caption);
    QCOMPARE(QFontInfo(widget.font()).family(), QString("Purisa"));
    if (!SizesItself(kind)) {
      QCOMPARE(widget.geometry(), place);
      return;
    }
    QCOMPARE(widget.pos(), place.topLeft());
    const QFontMetrics metrics(widget.font());
    // The size depends on the font and style, so only a lower bound is checked: the caption has to
    // fit on one line.
    QVERIFY(widget.width() >= metrics.horizontalAdvance(caption));
    QVERIFY(widget.height() >= metrics.height());
  }

  void StartStates() {
    // The raised face is taken from one button and the others are compared with it, so the test
    // needs no fixed colour from the style.
    const QColor raised = FaceColor(Control("pero"));
    QCOMPARE(FaceColor(Control("obdlznik")), raised);
    QCOMPARE(FaceColor(Control("elipsa")), raised);
    QVERIFY2(FaceColor(Control("Ciara")).lightness() < raised.lightness(), "Ciara is drawn pushed in");
    for (const char* name : {"horizontal", "vertical", "cross", "diagcross", "clearr", "bdiagonal", "fdiagonal"})
      QVERIFY(!Control<QRadioButton>(name).isChecked());
    QVERIFY(Control<QRadioButton>("solid").isChecked());

    // The start positions are the ones RestoreStartState sets; range, ticks and steps are the same
    // for both sliders.
    for (const auto& [name, position] : {std::pair{"TrackBar1", 5}, std::pair{"TrackBar2", 1}}) {
      auto& slider = Control<QSlider>(name);
      QCOMPARE(slider.value(), position);
      QCOMPARE(slider.minimum(), 1);
      QCOMPARE(slider.maximum(), 50);
      QCOMPARE(slider.orientation(), Qt::Horizontal);
      QCOMPARE(slider.tickPosition(), QSlider::TicksBelow);
      QCOMPARE(slider.tickInterval(), 1);
      QCOMPARE(slider.singleStep(), 1);
      QCOMPARE(slider.pageStep(), 2);
    }

    auto& pen = Control<QListWidget>("ColorListBox1");
    auto& fill = Control<QListWidget>("ColorListBox2");
    const auto colors = graphics::StandardColors();
    for (QListWidget* list : {&pen, &fill}) {
      // The count is checked first because the loop below uses the row number as an index into
      // colors. It also fixes the rows' order, as each text is compared with the colour at the
      // same index.
      QCOMPARE(list->count(), 51);
      for (int i = 0; i < list->count(); ++i) QCOMPARE(list->item(i)->text(), QString::fromUtf8(colors[i].name.data()));
    }
    QVERIFY(pen.selectedItems().isEmpty());
    QCOMPARE(fill.selectedItems().size(), 1);
    QCOMPARE(fill.selectedItems().front()->text(), QString("clBlack"));

    // The lists lie above the headings: the bottom row of "farba výplne" is under ColorListBox2.
    QWidget* top = MainWindow().childAt(30, 288);
    // Label3 starts at y 272 and the list at y 288, so a label taller than 16 pixels reaches this
    // point too. childAt returns the topmost widget there, which may be the list's viewport
    // instead of the list itself, hence the ancestor test.
    QVERIFY(top == &fill || fill.isAncestorOf(top));
  }

  void TabOrder() {
    // Starts from a known widget, then notes the focus and presses Tab eight times. Seven stops
    // make a full round, so the eighth name has to be the first again. The key goes to whichever
    // widget has the focus, and a lost focus ends the walk with a marker that shows up in the
    // comparison.
    const auto visit = [] {
      QStringList names;
      Control("zmaz").setFocus();
      for (int i = 0; i < 8; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return names << "(no focus)";
        names << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
      }
      return names;
    };
    QCOMPARE(visit(), (QStringList{"zmaz", "ColorListBox2", "ColorListBox1", "TrackBar1", "guma", "TrackBar2",
                                   "solid", "zmaz"}));
    // Of the radio buttons only the selected one is a stop.
    QTest::mouseClick(&Control("bdiagonal"), Qt::LeftButton);
    // The newly checked button takes the place of solid in the round, and the other stops keep
    // their order.
    QCOMPARE(visit(), (QStringList{"zmaz", "ColorListBox2", "ColorListBox1", "TrackBar1", "guma", "TrackBar2",
                                   "bdiagonal", "zmaz"}));
  }

  // Row 1 (clMaroon) of ColorListBox1 as it is drawn: the list's colour, a 30-pixel swatch 3
  // pixels in with a black outline, the caption from 36 pixels on; row 0 of ColorListBox2 is
  // selected and filled with the highlight colour.
  void ColorListRows() {
    auto& pen = Control<QListWidget>("ColorListBox1");
    // The viewport is grabbed, not the list, because visualItemRect is given in viewport
    // coordinates; with the list's frame included, each offset below would be shifted.
    const QImage rows = OnScreen(*pen.viewport());
    const QRect row = pen.visualItemRect(pen.item(1));
    QVERIFY(row.height() >= QFontMetrics(pen.font()).height());
    const int mid = row.center().y();
    const int left = row.left();
    const auto at = [&](int x, int y) { return QColor(rows.pixel(x, y)); };
    // Along the middle line the offsets 0 to 2 are background, 3 and 32 the outline and 4 to 31
    // the fill, so the swatch is 32 - 3 + 1 = 30 pixels wide. Both sides of each border are
    // probed, which catches a shift by a single pixel.
    QCOMPARE(at(left + 1, mid), kListColor);
    QCOMPARE(at(left + 2, mid), kListColor);
    QCOMPARE(at(left + 3, mid), QColor(Qt::black));
    QCOMPARE(at(left + 4, mid), QColor(128, 0, 0));
    QCOMPARE(at(left + 31, mid), QColor(128, 0, 0));
    QCOMPARE(at(left + 32, mid), QColor(Qt::black));
    QCOMPARE(at(left + 33, mid), kListColor);
    // The same check down a column that crosses the swatch: the outline runs 3 pixels in from the
    // row's top and bottom, so the swatch's height follows the row's.
    QCOMPARE(at(left + 15, row.top() + 2), kListColor);
    QCOMPARE(at(left + 15, row.top() + 3), QColor(Qt::black));
    QCOMPARE(at(left + 15, row.top() + 4), QColor(128, 0, 0));
    QCOMPARE(at(left + 15, row.bottom() - 3), QColor(Qt::black));
    QCOMPARE(at(left + 15, row.bottom() - 2), kListColor);
    // The gap between swatch and caption, offsets 33 to 35, has to be plain over the row's full
    // height, so a caption starting too far left fails here.
    for (int x = left + 33; x < left + 36; ++x) {
      for (int y = row.top(); y <= row.bottom(); ++y) QCOMPARE(at(x, y), kListColor);
    }
    int captionPixels = 0;
    // Each comparison adds 0 or 1. The glyphs' shapes depend on font rendering, so it is enough
    // that the middle line meets some of the caption.
    for (int x = left + 36; x < row.right(); ++x) captionPixels += at(x, mid) != kListColor;
    QVERIFY(captionPixels > 0);

    auto& fill = Control<QListWidget>("ColorListBox2");
    const QImage fillRows = OnScreen(*fill.viewport());
    const QRect selected = fill.visualItemRect(fill.item(0));
    // One pixel in is left of the swatch, where the row's background shows; ten pixels in is
    // inside it, where clBlack has to stay black although the row is selected.
    QCOMPARE(QColor(fillRows.pixel(selected.left() + 1, selected.center().y())), fill.palette().color(QPalette::Highlight));
    QCOMPARE(QColor(fillRows.pixel(selected.left() + 10, selected.center().y())), QColor(Qt::black));
  }

  // The focused row gets a dotted rectangle on its edge while the list has the focus.
  void ColorListFocusRow() {
    auto& fill = Control<QListWidget>("ColorListBox2");
    const QRect row = fill.visualItemRect(fill.item(0));
    const QColor highlight = fill.palette().color(QPalette::Highlight);
    const QColor dots = fill.palette().color(QPalette::HighlightedText);
    // Reads 36 pixels of the row's topmost line. The swatch starts 3 pixels lower, so only the
    // background and the focus rectangle can show there. The viewport is grabbed anew at each
    // call, so the focus change has to be settled first.
    const auto topEdge = [&] {
      const QImage rows = OnScreen(*fill.viewport());
      QList<QColor> edge;
      for (int x = row.left() + 4; x < row.left() + 40; ++x) edge << QColor(rows.pixel(x, row.top()));
      return edge;
    };
    // With the focus elsewhere the edge has to be plain highlight, which proves that the dots seen
    // afterwards come from the focus.
    Control("zmaz").setFocus();
    Settle();
    for (const QColor& c : topEdge()) QCOMPARE(c, highlight);
    fill.setFocus();
    Settle();
    const QList<QColor> edge = topEdge();
    // Starts at 1 because each pixel is compared with the one before it. With two colours allowed
    // and no two neighbours equal, the line can only alternate, one pixel dot and one pixel
    // highlight.
    for (qsizetype i = 1; i < edge.size(); ++i) {
      QVERIFY(edge[i] == highlight || edge[i] == dots);
      QVERIFY(edge[i] != edge[i - 1]);
    }
  }

  // The face follows the left button: pushed in while held over the button, raised again off
  // it, and a release off the button leaves the group as it was.
  void ToolButtonFaces() {
    QWidget& pero = Control("pero");
    // Taken before the press, this picture is the reference for the raised face in the steps that
    // follow; the held one is taken the same way. Whole pictures are compared, so a change
    // anywhere on the button counts.
    const QImage raised = OnScreen(pero);
    QTest::mousePress(&pero, Qt::LeftButton, {}, QPoint(10, 10));
    Settle();
    const QImage held = OnScreen(pero);
    QVERIFY(held != raised);
    // x -30 is left of the button while the left button is still down, so the face has to come up
    // without a release.
    QTest::mouseMove(&pero, QPoint(-30, 10));
    Settle();
    QCOMPARE(OnScreen(pero), raised);
    QTest::mouseMove(&pero, QPoint(12, 10));
    Settle();
    QCOMPARE(OnScreen(pero), held);
    // pero is 38 pixels high, so y 60 is below it. The move comes before the release, so the
    // button already knows the pointer has left when the release arrives.
    QTest::mouseMove(&pero, QPoint(10, 60));
    QTest::mouseRelease(&pero, Qt::LeftButton, {}, QPoint(10, 60));
    Settle();
    QCOMPARE(OnScreen(pero), raised);
    // Reads the raised picture at the pixel FaceColor uses. Ciara still has to be the darker one,
    // since the release outside pero must not choose it.
    QVERIFY(FaceColor(Control("Ciara")).lightness() < QColor(raised.pixel(6, pero.height() / 2)).lightness());
  }

  void ResizingMovesNothing() {
    const QMap<QString, QRect> before = PlacesOfAllControls();
    // As many controls as ControlPlaces has rows. Without this check, two empty maps would compare
    // equal and the test would prove nothing.
    QCOMPARE(before.size(), 22);
    QWidget& window = MainWindow();
    // Smaller than the drawing area's far corner at (904, 520), so a layout that shrank or moved
    // controls to fit would show up.
    window.resize(500, 300);
    Settle();
    QCOMPARE(Form().ClientWidth(), 500);
    QCOMPARE(Form().ClientHeight(), 300);
    QCOMPARE(PlacesOfAllControls(), before);
    window.showMaximized();
    // Maximising is carried out by the window system some time after the request, so the state is
    // polled and not read once.
    QTRY_VERIFY(window.isMaximized());
    Settle();
    QCOMPARE(PlacesOfAllControls(), before);
    QCOMPARE(Control("Image1").size(), QSize(608, 496));
    window.showNormal();
    Settle();
    // Going back to normal size is checked too, so that a shift made while leaving the maximised
    // state does not pass unnoticed.
    QCOMPARE(PlacesOfAllControls(), before);
  }
};

int main(int argc, char** argv) {
  // The window is up before Qt Test starts; initTestCase then gets the same one back, as
  // StartProgram does its work once per process. The number of failures becomes the exit code, so
  // 0 means that the run passed.
  StartProgram();
  WindowTest test;
  const int failures = QTest::qExec(&test, argc, argv);
  StopProgram();
  return failures;
}

#include "WindowTest.moc"
