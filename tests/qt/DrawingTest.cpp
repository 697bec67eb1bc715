// Drawing through the real window: what the drawing area shows after a drag with each tool is,
// pixel for pixel, what canvas-replay draws for the same canvas operations, also in a picture
// of the area that the toolkit renders; a left drag goes
// on outside the window; the clear button clears the client rectangle of the resized window;
// an exception in a handler is reported and the user goes on or ends the program; one in
// start-up is reported with only a way to close and ends the program with exit code 1.
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "CanvasReplay.h"
#include "InputScript.h"
#include "ProgramFixture.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"
#include "ui/Form.h"

using namespace kresbar_test;

Q_DECLARE_METATYPE(kresbar_test::Tool)

namespace {

// FormCreate: the brush black, the window's client rectangle filled with it.
const QString kStart = "brush 0 0\nfillrect 0 0 924 534\n";

void Drag(const QList<QPoint>& points) {
  QString script = QString("press Image1 %1 %2").arg(points.front().x()).arg(points.front().y());
  for (const QPoint& p : points.mid(1)) script += QString("; move Image1 %1 %2").arg(p.x()).arg(p.y());
  Play(script + QString("; release Image1 %1 %2").arg(points.back().x()).arg(points.back().y()));
}

void CompareScreenWith(const QString& script) {
  const QImage expected = CanvasReplay(script);
  QVERIFY2(!expected.isNull(), "canvas-replay ran");
  const QImage shown = OnScreen(Control("Image1")).convertToFormat(QImage::Format_RGB32);
  const QString difference = FirstDifference(shown, expected);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The rectangles the drawing area is asked to paint.
class PaintRecorder : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// Answers the next message box with the button of that text (shortcut marks left out), once
// it shows; its text lands in *text, its buttons' texts in *buttons, and the sizes of the
// icon its title bar shows in *iconSizes.
void AnswerMessageBox(const QString& button, QString* text, QStringList* buttons = nullptr,
                      QList<QSize>* iconSizes = nullptr) {
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *text = box->text();
    if (buttons) buttons->clear();
    if (iconSizes) *iconSizes = box->windowIcon().availableSizes();
    for (QAbstractButton* b : box->buttons()) {
      const QString caption = b->text().remove('&');
      if (buttons) buttons->append(caption);
      if (caption == button) b->click();
    }
  });
}

QString Report(ui::ExceptionReport kind, const std::string& message) {
  return QString::fromStdString(ui::ExceptionReportText(kind, message));
}

class TUndescribed : public ui::TForm {
 public:
  using TForm::TForm;
  std::string_view ClassName() const override { return "TUndescribed"; }
};

}  // namespace

class DrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { StartProgram(); }
  void init() { RestoreStartState(); }

  void DragWithEachTool_data() {
    QTest::addColumn<QString>("settings");  // what the user does before the drag
    QTest::addColumn<QString>("canvas");    // the canvas operations that does
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::newRow("freehand pen, red")
        << "row ColorListBox1 9; click pero" << "pen 255 1\n" << Tool::Pen
        << QList<QPoint>{{20, 30}, {60, 35}, {100, 90}, {100, 200}, {30, 180}, {31, 181}};
    QTest::newRow("line, white pen of width 7 from the slider")
        << "drag TrackBar1 5 7" << "pen 0xFFFFFF 6\npen 0xFFFFFF 7\n" << Tool::Line
        << QList<QPoint>{{50, 400}, {300, 250}, {500, 100}, {520, 90}};
    QTest::newRow("rectangle dragged back and forth, yellow on a blue cross hatch")
        << "row ColorListBox1 11; row ColorListBox2 12; click cross; click obdlznik"
        << "pen 0x00FFFF 1\nbrush 0xFF0000 0\nbrush 0xFF0000 6\n" << Tool::Rectangle
        << QList<QPoint>{{400, 300}, {200, 100}, {100, 50}, {600, 480}, {250, 150}};
    QTest::newRow("ellipse over the whole area, aqua pen of width 3 on green")
        << "row ColorListBox2 2; drag TrackBar1 5 3; row ColorListBox1 14; click elipsa"
        << "brush 0x008000 0\npen 0xFFFFFF 4\npen 0xFFFFFF 3\npen 0xFFFF00 3\n" << Tool::Ellipse
        << QList<QPoint>{{10, 10}, {350, 300}, {607, 495}};
    QTest::newRow("ellipse outline with the clear style as large as the area, dragged smaller and back")
        << "row ColorListBox1 15; click clearr; click elipsa" << "pen 0xFFFFFF 1\nbrush 0 1\n" << Tool::Ellipse
        << QList<QPoint>{{0, 0}, {608, 496}, {300, 200}, {600, 490}, {608, 496}, {590, 120}, {607, 495}};
    QTest::newRow("small rectangle outline with the clear style")
        << "row ColorListBox1 15; click clearr; click obdlznik" << "pen 0xFFFFFF 1\nbrush 0 1\n" << Tool::Rectangle
        << QList<QPoint>{{300, 200}, {304, 203}, {306, 205}};
  }

  void DragWithEachTool() {
    QFETCH(QString, settings);
    QFETCH(QString, canvas);
    QFETCH(Tool, tool);
    QFETCH(QList<QPoint>, points);
    Play(settings);
    Drag(points);
    CompareScreenWith(kStart + canvas + DragScript(tool, points));
  }

  // A picture of the drawing area that the toolkit renders (not the screen's) shows the
  // drawing too: the area paints into whatever it is asked to paint into.
  void RenderedPictureShowsTheDrawing() {
    const QList<QPoint> points{{400, 300}, {200, 100}};
    Play("row ColorListBox1 15; click obdlznik");
    Drag(points);
    const QImage expected = CanvasReplay(kStart + "pen 0xFFFFFF 1\n" + DragScript(Tool::Rectangle, points));
    QVERIFY2(!expected.isNull(), "canvas-replay ran");
    const QImage rendered = Control("Image1").grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString difference = FirstDifference(rendered, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // What the drawing area shows is opaque, pixel for pixel, on the window's surface (its rows
  // copied into the backing store) and in a picture of the widget (drawn by the painter): the
  // picture's pixels are 0x00RRGGBB, and copied as they are they reached Wayland's compositor
  // and screenshots as transparent. The alpha byte is read raw: QImage::pixel adds it itself.
  void DrawingAreaIsOpaque() {
    Play("row ColorListBox1 15; click obdlznik");
    Drag({{40, 30}, {300, 200}});
    const QImage shown = OnScreen(Control("Image1"));
    const QImage rendered = Control("Image1").grab().toImage();
    for (const QImage& image : {shown, rendered}) {
      QVERIFY(image.depth() == 32 && image.size() == QSize(608, 496));
      int transparent = 0;
      for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) transparent += (row[x] >> 24) != 0xFF;
      }
      QVERIFY2(transparent == 0, qPrintable(QString("%1 pixels not opaque (format %2)").arg(transparent).arg(image.format())));
    }
  }

  // The pointer leaves the window to the top left and to the bottom right and comes back:
  // every move reaches the drawing, which clips at the picture's edge.
  void LeftDragLeavesWindow_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<Tool>("tool");
    QTest::newRow("freehand pen") << "click pero" << Tool::Pen;
    QTest::newRow("line") << "click Ciara" << Tool::Line;
  }

  void LeftDragLeavesWindow() {
    QFETCH(QString, settings);
    QFETCH(Tool, tool);
    Play("row ColorListBox1 15; " + settings);
    const QList<QPoint> points{{100, 100}, {200, 150}, {-400, -50}, {700, 520}, {50, 60}};
    for (const QPoint& p : points.mid(2, 2)) QVERIFY(!MainWindow().rect().contains(Control("Image1").mapTo(&MainWindow(), p)));
    Drag(points);
    CompareScreenWith(kStart + "pen 0xFFFFFF 1\n" + DragScript(tool, points));
  }

  // A move that changes a small part of the picture repaints that part, not the whole area.
  void SmallShapeRepaintsOnlyItsRectangle() {
    Play("row ColorListBox1 15; click obdlznik; press Image1 300 240; move Image1 310 250");
    PaintRecorder recorder;
    Control("Image1").installEventFilter(&recorder);
    Play("move Image1 308 246");
    Control("Image1").removeEventFilter(&recorder);
    Play("release Image1 308 246");
    QVERIFY(!recorder.painted.isEmpty());
    const QRect painted = recorder.painted.boundingRect();
    QVERIFY2(QRect(300, 240, 11, 11).contains(painted),
             qPrintable(QString("painted %1 by %2 at (%3, %4)").arg(painted.width()).arg(painted.height())
                            .arg(painted.x()).arg(painted.y())));
  }

  void ClearAfterResize() {
    Play("row ColorListBox2 15; click obdlznik");
    Drag({{0, 0}, {608, 496}});
    MainWindow().resize(500, 300);
    Settle();
    Play("key zmaz Space");
    MainWindow().resize(924, 534);  // uncovers the whole drawing area again
    Settle();
    // The clear button clears the whole picture, also the part the small window hid.
    CompareScreenWith(kStart + "brush 0xFFFFFF 0\n" + DragScript(Tool::Rectangle, {{0, 0}, {608, 496}}) +
                      "brush 0 0\nfillrect 0 0 608 496\n");
  }

  void ExceptionReport() {
    QString reported;
    Form().guma->OnClick = [](ui::TObject*) { throw std::runtime_error("guma is worn out"); };
    QStringList buttons;
    QList<QSize> iconSizes;
    AnswerMessageBox("Áno", &reported, &buttons, &iconSizes);
    Play("click guma");
    QCOMPARE(reported, Report(ui::ExceptionReport::GoOnOrEnd, "guma is worn out"));
    QCOMPARE(buttons, QStringList({"Áno", "Nie"}));  // Qt's own texts are Slovak too
    QVERIFY(!ui::Application->Terminated());
    for (int size : {16, 32, 48, 64, 128, 256}) QVERIFY(iconSizes.contains(QSize(size, size)));  // the program's

    Play("row ColorListBox2 15; click obdlznik");  // the program goes on
    Drag({{10, 10}, {20, 20}});
    CompareScreenWith(kStart + "brush 0xFFFFFF 0\n" + DragScript(Tool::Rectangle, {{10, 10}, {20, 20}}));

    // A report during a drag: the drawing area no longer holds the mouse once the report shows.
    Form().Image1->OnMouseDown = [](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
      throw std::runtime_error("no more ink");
    };
    bool capturedDuringReport = true;
    QTimer::singleShot(0, [&] { capturedDuringReport = Form().Image1->MouseCaptured(); });
    AnswerMessageBox("Áno", &reported);
    Play("press Image1 50 50");
    QCOMPARE(reported, Report(ui::ExceptionReport::GoOnOrEnd, "no more ink"));
    QVERIFY(!capturedDuringReport);
    Play("release Image1 50 50");

    reported.clear();
    AnswerMessageBox("Nie", &reported);
    Play("click guma");
    QCOMPARE(reported, Report(ui::ExceptionReport::GoOnOrEnd, "guma is worn out"));
    QVERIFY(ui::Application->Terminated());
    QCOMPARE(ui::Application->ExitCode(), 0);
  }

  // A window class without its description: the report can only be closed, and the program
  // ends as having failed.
  void FatalReport() {
    QString reported;
    QStringList buttons;
    AnswerMessageBox("OK", &reported, &buttons);
    TUndescribed* form = nullptr;
    ui::Application->CreateForm(form);
    QCOMPARE(reported, Report(ui::ExceptionReport::Fatal, ui::EResNotFound::FormatMessage("TUndescribed")));
    QCOMPARE(buttons, QStringList({"OK"}));
    QVERIFY(ui::Application->Terminated());
    QCOMPARE(ui::Application->ExitCode(), 1);
  }
};

int main(int argc, char** argv) {
  StartProgram();
  DrawingTest test;
  const int failures = QTest::qExec(&test, argc, argv);
  StopProgram();
  return failures;
}

#include "DrawingTest.moc"

