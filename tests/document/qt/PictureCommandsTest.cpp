// The picture commands through the real window: shortcuts typed while any control has the
// focus, Qt's file dialog driven by keys, files written and read by Qt's codecs, the system
// clipboard, message boxes, and the menu on the window's background.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "CanvasReplay.h"
#include "InputScript.h"
#include "ProgramFixture.h"
#include "document/BmpFormat.h"
#include "document/PictureCommands.h"
#include "document/WindowCommands.h"

using namespace kresbar_test;

namespace {

// FormCreate's black picture; the slider moved one step right: a white pen of width 6.
const QString kWhitePen = "brush 0 0\nfillrect 0 0 924 534\npen 0xFFFFFF 6\n";
const QList<QPoint> kRectangle{{40, 30}, {120, 90}, {250, 160}};
const QList<QPoint> kLine{{300, 400}, {500, 300}, {560, 120}};

std::unique_ptr<document::WindowCommands> commands;

void Drag(const QList<QPoint>& points) {
  QString script = QString("press Image1 %1 %2").arg(points.front().x()).arg(points.front().y());
  for (const QPoint& p : points.mid(1)) script += QString("; move Image1 %1 %2").arg(p.x()).arg(p.y());
  Play(script + QString("; release Image1 %1 %2").arg(points.back().x()).arg(points.back().y()));
}

// The picture as the model holds it, and as the screen shows it: both must be expected.
void ExpectPicture(const QImage& expected, const char* when) {
  QVERIFY2(!expected.isNull(), "canvas-replay ran");
  Settle();
  const graphics::TBitmap& picture = Form().Image1->Picture();
  const QImage model(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                     QImage::Format_RGB32);
  QString difference = FirstDifference(model, expected);
  QVERIFY2(difference.isEmpty(), qPrintable(QString("%1, picture: %2").arg(when, difference)));
  difference = FirstDifference(OnScreen(Control("Image1")).convertToFormat(QImage::Format_RGB32), expected);
  QVERIFY2(difference.isEmpty(), qPrintable(QString("%1, screen: %2").arg(when, difference)));
}

// The keys typed while the control has the focus in the active main window.
void Keys(const QString& control, QKeyCombination keys) {
  QApplication::setActiveWindow(&MainWindow());
  QWidget& widget = Control(control);
  widget.setFocus();
  QTest::keyClick(&widget, keys.key(), keys.keyboardModifiers());
  Settle();
}

// Calls answer with the modal window of type W as soon as one is shown.
template <class W>
void WhenShown(std::function<void(W&)> answer) {
  QTimer::singleShot(20, [answer] {
    if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
      answer(*window);
    } else {
      WhenShown<W>(answer);
    }
  });
}

// Types the path into the file name field of the file dialog that the next command opens,
// as the user would, and presses Enter.
void AnswerFileDialog(const QString& path) {
  WhenShown<QFileDialog>([path](QFileDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!field) qFatal("the file dialog has no file name field");
    // The offscreen platform activates no window of its own accord.
    QApplication::setActiveWindow(&dialog);
    field->setFocus();
    QTest::keyClicks(field, path);
    // The name completion's list, if the typing opened it, goes with Escape first.
    if (QWidget* completion = QApplication::activePopupWidget()) QTest::keyClick(completion, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_Return);
  });
}

// Notes the text of the next message box and closes it.
void AnswerMessageBox(QStringList* texts) {
  WhenShown<QMessageBox>([texts](QMessageBox& box) {
    texts->append(box.text());
    box.accept();
  });
}

// The file dialog answered with path, the command run from its shortcut.
void RunWithFile(const QString& control, QKeyCombination keys, const QString& path) {
  AnswerFileDialog(path);
  Keys(control, keys);
}

// The CRC that closes a PNG chunk, over its type and data.
quint32 PngCrc(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace

class PictureCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A state folder of this run's own: no recovery copy of another run is offered here.
    static QTemporaryDir stateFolder;
    QVERIFY(stateFolder.isValid());
    qputenv("KRESBAR_STATE_DIR", stateFolder.path().toUtf8());
    StartProgram();
    platno::TPelunkaKresli& form = Form();
    commands = document::AttachWindowCommands(form, *form.Image1, *form.zmaz);
    QVERIFY(commands);
    Play("key TrackBar1 Right");
  }
  void cleanupTestCase() {
    commands.reset();
    StopProgram();
  }

  void UndoAndRedoWhicheverControlHasTheFocus() {
    Play("click obdlznik");
    Drag(kRectangle);
    Play("click Ciara");
    Drag(kLine);
    const QString both = kWhitePen + DragScript(Tool::Rectangle, kRectangle) + DragScript(Tool::Line, kLine);
    const QString rectangleOnly = kWhitePen + DragScript(Tool::Rectangle, kRectangle);
    Keys("ColorListBox1", Qt::CTRL | Qt::Key_Z);
    ExpectPicture(CanvasReplay(rectangleOnly), "undo from the pen colour list");
    Keys("TrackBar2", Qt::CTRL | Qt::Key_Z);
    ExpectPicture(CanvasReplay(kWhitePen), "undo from the eraser slider");
    Keys("zmaz", Qt::CTRL | Qt::Key_Y);
    ExpectPicture(CanvasReplay(rectangleOnly), "redo from the clear button");
    Keys("solid", Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    ExpectPicture(CanvasReplay(both), "redo by Ctrl+Shift+Z from a radio button");
    // The settings stay as the user left them: the line tool, the white pen of width 6.
    QCOMPARE(Form().Image1->Canvas().Pen.Width(), 6);
    QVERIFY(Form().Ciara->Down());
  }

  void SaveWithTheDialogDrivenByKeys() {
    Play("row ColorListBox1 9; click elipsa");
    const QList<QPoint> ellipse{{100, 100}, {300, 250}, {400, 300}};
    Drag(ellipse);
    QTemporaryDir dir;
    const QString path = dir.filePath("kresba");  // no extension: the PNG filter adds it
    RunWithFile("ColorListBox2", Qt::CTRL | Qt::Key_S, path);
    const QImage saved(path + ".png");
    QVERIFY2(!saved.isNull(), "the file was written as PNG");
    const QImage expected = CanvasReplay(kWhitePen + "pen 255 6\n" + DragScript(Tool::Ellipse, ellipse));
    const QString difference = FirstDifference(saved.convertToFormat(QImage::Format_RGB32), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The second save asks nothing and replaces the file.
    Play("click zmaz");
    Keys("zmaz", Qt::CTRL | Qt::Key_S);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(QImage(path + ".png").convertToFormat(QImage::Format_RGB32), CanvasReplay(kWhitePen));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kresba.png"});
  }

  void SavedFilesOpenUnchanged() {
    Play("row ColorListBox1 9; click pero");
    Drag(kLine);
    const QImage drawn = CanvasReplay(kWhitePen + "pen 255 6\n" + DragScript(Tool::Pen, kLine));
    QTemporaryDir dir;
    for (const QString name : {"a.png", "b.bmp"}) {
      RunWithFile("TrackBar1", Qt::CTRL | Qt::SHIFT | Qt::Key_S, dir.filePath(name));
      Play("click zmaz");
      RunWithFile("TrackBar1", Qt::CTRL | Qt::Key_O, dir.filePath(name));
      ExpectPicture(drawn, qPrintable(name));
      Keys("TrackBar1", Qt::CTRL | Qt::Key_Z);
      ExpectPicture(CanvasReplay(kWhitePen), "undo of the open");
      Keys("TrackBar1", Qt::CTRL | Qt::Key_Y);
    }
    // Qt reads the BMP we wrote the same.
    QCOMPARE(QImage(dir.filePath("b.bmp")).convertToFormat(QImage::Format_RGB32), drawn);
    // A larger image with transparent pixels: cut to the picture, transparent parts black.
    QImage large(700, 600, QImage::Format_ARGB32);
    large.fill(QColor(0, 255, 0, 255));
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) large.setPixelColor(x, y, QColor(255, 0, 0, 0));
    QVERIFY(large.save(dir.filePath("large.png")));
    RunWithFile("TrackBar1", Qt::CTRL | Qt::Key_O, dir.filePath("large.png"));
    ExpectPicture(CanvasReplay("brush 0x00FF00 0\nfillrect 0 0 608 496\nbrush 0 0\nfillrect 0 0 30 20\n"),
                  "a large image with a transparent corner");
  }

  void BadFilesAreRefused() {
    Play("click obdlznik");
    Drag(kRectangle);
    const QImage drawn = CanvasReplay(kWhitePen + DragScript(Tool::Rectangle, kRectangle));
    QTemporaryDir dir;
    QImage small(50, 40, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(dir.filePath("good.png")));
    QFile good(dir.filePath("good.png"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    QByteArray png = good.readAll();
    const auto write = [&](const QString& name, const QByteArray& bytes) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    write("truncated.png", png.left(png.size() / 2));
    write("text.png", "not a picture\n");
    QByteArray huge = png;
    for (int i = 16; i < 24; ++i) huge[i] = i % 4 == 2 ? char(0x7F) : char(0);  // IHDR: 32512 x 32512
    const quint32 crc = PngCrc(huge.mid(12, 17));
    for (int i = 0; i < 4; ++i) huge[29 + i] = char(crc >> (24 - 8 * i));
    write("huge.png", huge);
    const struct {
      const char* name;
      std::string reason;
    } cases[] = {
        {"truncated.png", document::kDamagedImage},
        {"text.png", document::kNotAnImage},
        {"huge.png", document::TooLargeReason(32512, 32512)},
    };
    for (const auto& c : cases) {
      QStringList messages;
      AnswerFileDialog(dir.filePath(c.name));
      AnswerMessageBox(&messages);
      Keys("zmaz", Qt::CTRL | Qt::Key_O);
      QTRY_COMPARE(messages.size(), 1);
      QCOMPARE(messages.front(), QString::fromStdString("Obrázok sa nepodarilo otvoriť: " +
                                                        dir.filePath(c.name).toStdString() + ": " + c.reason));
      ExpectPicture(drawn, c.name);
    }
  }

  void PasteFromTheClipboard() {
    Play("click obdlznik");
    Drag(kRectangle);
    const QImage drawn = CanvasReplay(kWhitePen + DragScript(Tool::Rectangle, kRectangle));
    Keys("ColorListBox1", Qt::CTRL | Qt::Key_C);
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), drawn);
    Play("click zmaz");
    Keys("ColorListBox1", Qt::CTRL | Qt::Key_V);
    ExpectPicture(drawn, "pasted back");
    // Text on the clipboard pastes nothing.
    QApplication::clipboard()->setText("hello");
    Play("click zmaz");
    Keys("ColorListBox1", Qt::CTRL | Qt::Key_V);
    ExpectPicture(CanvasReplay(kWhitePen), "text pastes nothing");
    // A small image goes at the top-left corner over the picture, one undo step.
    Keys("ColorListBox1", Qt::CTRL | Qt::Key_Z);
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QApplication::clipboard()->setImage(small);
    Keys("ColorListBox1", Qt::CTRL | Qt::Key_V);
    ExpectPicture(CanvasReplay(kWhitePen + DragScript(Tool::Rectangle, kRectangle) +
                               "brush 0xFF0000 0\nfillrect 0 0 20 10\n"),
                  "a small image pasted");
    Keys("ColorListBox1", Qt::CTRL | Qt::Key_Z);
    ExpectPicture(drawn, "paste undone");
  }

  void IgnoredDuringADrag() {
    Play("click obdlznik");
    Drag(kRectangle);
    Play("press Image1 300 300; move Image1 400 400");
    const QImage dragging = CanvasReplay(kWhitePen + DragScript(Tool::Rectangle, kRectangle) +
                                         DragScript(Tool::Rectangle, {{300, 300}, {400, 400}}));
    QTest::keyClick(&Control("Image1"), Qt::Key_Z, Qt::ControlModifier);
    ExpectPicture(dragging, "undo during the drag");
    Play("release Image1 400 400");
    Keys("ColorListBox1", Qt::CTRL | Qt::Key_Z);
    ExpectPicture(CanvasReplay(kWhitePen + DragScript(Tool::Rectangle, kRectangle)), "undo after the release");
  }

  void MenuOnTheBackgroundOnly() {
    QWidget& window = MainWindow();
    // Over a heading, a tool button and the drawing area: no menu.
    for (const char* control : {"Label2", "pero", "Image1"}) {
      QWidget& widget = Control(control);
      QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(&widget, &request);
      Settle();
      QVERIFY2(!QApplication::activePopupWidget(), control);
    }
    const QPoint background(285, 300);
    QContextMenuEvent request(QContextMenuEvent::Mouse, background, window.mapToGlobal(background));
    QApplication::sendEvent(&window, &request);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList entries;
    for (QAction* action : menu->actions())
      entries << (action->isSeparator() ? "-" : action->text() + "\t" + action->shortcut().toString());
    QCOMPARE(entries, (QStringList{"Späť\tCtrl+Z", "Znova\tCtrl+Y", "-", "Otvoriť obrázok…\tCtrl+O", "Uložiť\tCtrl+S",
                                   "Uložiť ako…\tCtrl+Shift+S", "-", "Kopírovať\tCtrl+C", "Vložiť\tCtrl+V"}));
    // Choosing an entry runs its command: undo of a drag.
    menu->close();
    Play("click obdlznik");
    Drag(kRectangle);
    QApplication::sendEvent(&window, &request);
    QTRY_VERIFY(QApplication::activePopupWidget());
    qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions().front()->trigger();
    ExpectPicture(CanvasReplay(kWhitePen), "undo from the menu");
  }

  // Späť and Znova greyed when there is nothing to take back or bring back, Vložiť when the
  // clipboard holds no image; the title names the picture and stars it while it is changed.
  void MenuGreysWhatWouldDoNothingAndTheTitleNamesThePicture() {
    auto enabled = [](const char* caption) {
      for (QAction* action : MainWindow().actions())
        if (action->text() == QString::fromUtf8(caption)) return action->isEnabled();
      qFatal("no action %s", caption);
      return false;
    };
    QApplication::clipboard()->clear();
    Settle();
    QVERIFY(!enabled("Späť"));
    QVERIFY(!enabled("Znova"));
    QVERIFY(!enabled("Vložiť"));
    QCOMPARE(MainWindow().windowTitle(), QString("PelunkaKresli"));
    Play("click obdlznik");
    Drag(kRectangle);
    QVERIFY(enabled("Späť"));
    QCOMPARE(MainWindow().windowTitle(), QString("*PelunkaKresli"));
    Keys("zmaz", Qt::CTRL | Qt::Key_Z);
    QVERIFY(enabled("Znova"));
    Drag(kLine);
    QVERIFY2(!enabled("Znova"), "a new step drops what could be brought back");
    Keys("zmaz", Qt::CTRL | Qt::Key_C);
    QTRY_VERIFY(enabled("Vložiť"));
    QTemporaryDir dir;
    RunWithFile("zmaz", Qt::CTRL | Qt::SHIFT | Qt::Key_S, dir.filePath("kvet.png"));
    QCOMPARE(MainWindow().windowTitle(), QString::fromUtf8("kvet.png – PelunkaKresli"));
    Keys("zmaz", Qt::CTRL | Qt::Key_Z);
    QCOMPARE(MainWindow().windowTitle(), QString::fromUtf8("*kvet.png – PelunkaKresli"));
    Keys("zmaz", Qt::CTRL | Qt::Key_Y);
    QCOMPARE(MainWindow().windowTitle(), QString::fromUtf8("kvet.png – PelunkaKresli"));
  }
};

QTEST_MAIN(PictureCommandsTest)
#include "PictureCommandsTest.moc"
