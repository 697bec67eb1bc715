// Every binding raised by real input through the widgets, and only when the control's rules
// say so: tool buttons, radio buttons, sliders (mouse and keys), colour lists (mouse and
// keys), push buttons (mouse and space bar) and the drawing area's mouse events. Each row
// starts from the window's start state.
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include "EventRecorder.h"
#include "InputScript.h"
#include "ProgramFixture.h"

using namespace kresbar_test;

namespace {

// "*" in an expected event stands for anything (the position of a release, say).
bool Matches(const QStringList& expected, const QStringList& actual) {
  // The counts must agree, so "*" can stand for text inside one event but not for a missing or
  // extra event.
  if (expected.size() != actual.size()) return false;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    // The converted pattern is anchored at both ends, so "TrackBar1.OnChange=5" does not accept
    // "TrackBar1.OnChange=50", and brackets such as those in "OnMouseUp(left,*)" are matched
    // literally.
    const auto pattern = QRegularExpression::wildcardToRegularExpression(expected[i]);
    if (!QRegularExpression(pattern).match(actual[i]).hasMatch()) return false;
  }
  return true;
}

// The one tool button drawn pushed in: its face is darker than the raised ones'. The pointer
// first leaves the buttons, which Qt draws lighter while it is over them.
QString PressedToolButton() {
  Play("move Label3 0 0");
  // Keyed by lightness, the three raised faces fall on one key and the pushed-in face on a darker
  // one. Two entries are therefore expected, and first(), the smallest key, is the pressed button.
  // If all four look alike the map holds one entry and the result is "(1 faces)", which matches no
  // button name.
  QMap<int, QString> byLightness;
  for (const char* name : {"pero", "obdlznik", "elipsa", "Ciara"}) {
    QWidget& button = Control(name);
    byLightness.insert(QColor(OnScreen(button).pixel(6, button.height() / 2)).lightness(), name);
  }
  return byLightness.size() == 2 ? byLightness.first() : QString("(%1 faces)").arg(byLightness.size());
}

// Lists all checked buttons and does not stop at the first, so an old choice that stays checked
// beside the new one makes the comparison fail.
QString CheckedRadioButtons() {
  QStringList checked;
  for (auto* radio : MainWindow().findChildren<QRadioButton*>()) {
    if (radio->isChecked()) checked << radio->objectName();
  }
  return checked.join(',');
}

// Gives "" when nothing is selected, which is how the rows below express a pen list without a
// selection.
QString SelectedRows(const char* list) {
  QStringList rows;
  for (auto* item : Control<QListWidget>(list).selectedItems()) rows << item->text();
  return rows.join(',');
}

}  // namespace

// Each test is a pair of slots: Qt Test calls the _data slot once to fill the table, then runs
// init and the test slot for each row. A row holds the input script, the events it should raise in
// order, and the state of a control afterwards. Helpers stay outside the slots section, or they
// would be run as tests.
class BindingsTest : public QObject {
  Q_OBJECT

 private:
  // Owned by this object: made once the form exists and deleted in cleanupTestCase, which runs
  // before main stops the program.
  EventRecorder* recorder_ = nullptr;

  // Shared first half of each test. QFAIL returns from this function only, so the caller still
  // goes on to compare the control's state.
  void PlayAndCompare() {
    QFETCH(QString, input);
    QFETCH(QStringList, events);
    Play(input);
    // Taken before the caller looks at the controls, because PressedToolButton plays a pointer
    // move of its own.
    const QStringList actual = recorder_->Take(true);
    if (!Matches(events, actual))
      QFAIL(qPrintable(QString("events: [%1], expected [%2]").arg(actual.join(", "), events.join(", "))));
  }

  // Rows must give their values in this order. PushButtons and DrawingAreaMouse never fetch
  // "after", so their rows leave it empty.
  static void Columns() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("after");
  }

 private slots:
  void initTestCase() {
    StartProgram();
    recorder_ = new EventRecorder(Form());
  }
  void cleanupTestCase() { delete recorder_; }
  void init() {
    RestoreStartState();
    // Drops what restoring the start state may have raised, so a row is compared only with the
    // events of its own input.
    recorder_->Take(true);
  }

  void ToolButtons_data() {
    Columns();
    QTest::newRow("click a raised one") << "click pero" << QStringList{"pero.OnClick"} << "pero";
    // Unlike a radio button, a tool button raises OnClick even when it is already the pressed one.
    QTest::newRow("click the pressed one") << "click Ciara" << QStringList{"Ciara.OnClick"} << "Ciara";
    // A click counts only if the button is released over the control: here the pointer is at x =
    // -40, so nothing is raised and Ciara stays pressed. In the next row it returns to x = 12
    // before the release, and the click counts.
    QTest::newRow("press, move off, release") << "press obdlznik 10 10; move obdlznik -40 10; release obdlznik -40 10"
                                              << QStringList{} << "Ciara";
    QTest::newRow("off and back on") << "press obdlznik 10 10; move obdlznik -40 10; move obdlznik 12 10; release obdlznik 12 10"
                                     << QStringList{"obdlznik.OnClick"} << "obdlznik";
    QTest::newRow("right button") << "click elipsa right" << QStringList{} << "Ciara";
    // The first click makes elipsa the pressed one; the second press then raises nothing and
    // its release clicks again.
    QTest::newRow("double click") << "dclick elipsa 10 10" << QStringList{"elipsa.OnClick", "elipsa.OnClick"} << "elipsa";
    QTest::newRow("two clicks") << "click pero; click elipsa" << QStringList{"pero.OnClick", "elipsa.OnClick"} << "elipsa";
  }
  void ToolButtons() {
    PlayAndCompare();
    QFETCH(QString, after);
    QCOMPARE(PressedToolButton(), after);
  }

  // The window starts with solid checked. OnClick follows a change of choice, so clicking the
  // checked button raises nothing, while vertical raises it twice in "one after another" because
  // cross was chosen in between.
  void RadioButtons_data() {
    Columns();
    QTest::newRow("click another") << "click clearr" << QStringList{"clearr.OnClick"} << "clearr";
    QTest::newRow("click it again") << "click clearr; click clearr" << QStringList{"clearr.OnClick"} << "clearr";
    QTest::newRow("click the selected") << "click solid" << QStringList{} << "solid";
    QTest::newRow("space on the selected") << "key solid Space" << QStringList{} << "solid";
    QTest::newRow("one after another") << "click vertical; click cross; click vertical"
                                       << QStringList{"vertical.OnClick", "cross.OnClick", "vertical.OnClick"}
                                       << "vertical";
    QTest::newRow("right button") << "click fdiagonal right" << QStringList{} << "solid";
  }
  void RadioButtons() {
    PlayAndCompare();
    QFETCH(QString, after);
    QCOMPARE(CheckedRadioButtons(), after);
  }

  // TrackBar1 starts at 5, and a drag raises one OnChange for each position it passes: 5 to 9
  // gives 6, 7, 8, 9, then the mouse-up. The "after" column is the position of TrackBar1 in all
  // rows, so the eraser row, which moves TrackBar2, expects 5.
  void SliderByMouse_data() {
    Columns();
    const QStringList up{"TrackBar1.OnChange=6", "TrackBar1.OnChange=7", "TrackBar1.OnChange=8", "TrackBar1.OnChange=9"};
    QTest::newRow("drag 5 to 9") << "drag TrackBar1 5 9" << (up + QStringList{"TrackBar1.OnMouseUp(left,*)"}) << "9";
    QTest::newRow("drag 5 to 9 and back")
        << "drag TrackBar1 5 9 5"
        << (up + QStringList{"TrackBar1.OnChange=8", "TrackBar1.OnChange=7", "TrackBar1.OnChange=6",
                             "TrackBar1.OnChange=5", "TrackBar1.OnMouseUp(left,*)"})
        << "5";
    // The mouse-up comes even when the position has not changed, so it cannot be taken as a sign
    // of a new value.
    QTest::newRow("drag that stays on 5") << "drag TrackBar1 5 5" << QStringList{"TrackBar1.OnMouseUp(left,*)"} << "5";
    QTest::newRow("drag past the start") << "drag TrackBar1 5 1" << QStringList{"TrackBar1.OnChange=4", "TrackBar1.OnChange=3", "TrackBar1.OnChange=2", "TrackBar1.OnChange=1", "TrackBar1.OnMouseUp(left,*)"} << "1";
    // A press in the channel moves by a page of 2, from 5 to 7, with one change event and not one
    // per position.
    QTest::newRow("channel right of the thumb") << "channel TrackBar1 30"
                                                << QStringList{"TrackBar1.OnChange=7", "TrackBar1.OnMouseUp(left,*)"} << "7";
    QTest::newRow("right button") << "click TrackBar1 right" << QStringList{"TrackBar1.OnMouseUp(right,*)"} << "5";
    // For TrackBar2 only the changes are expected, with no mouse-up at the end.
    QTest::newRow("eraser slider") << "drag TrackBar2 1 3"
                                   << QStringList{"TrackBar2.OnChange=2", "TrackBar2.OnChange=3"} << "5";
  }
  void SliderByMouse() {
    PlayAndCompare();
    QFETCH(QString, after);
    QCOMPARE(QString::number(Control<QSlider>("TrackBar1").value()), after);
  }

  // From 5, Right and Down add 1, Left and Up take 1 away, and the page keys move by 2, PageUp
  // towards the minimum. No mouse-up is expected after a key.
  void SliderByKeys_data() {
    Columns();
    QTest::newRow("Right") << "key TrackBar1 Right" << QStringList{"TrackBar1.OnChange=6"} << "6";
    QTest::newRow("Left") << "key TrackBar1 Left" << QStringList{"TrackBar1.OnChange=4"} << "4";
    QTest::newRow("Up") << "key TrackBar1 Up" << QStringList{"TrackBar1.OnChange=4"} << "4";
    QTest::newRow("Down") << "key TrackBar1 Down" << QStringList{"TrackBar1.OnChange=6"} << "6";
    QTest::newRow("PageUp") << "key TrackBar1 PageUp" << QStringList{"TrackBar1.OnChange=3"} << "3";
    QTest::newRow("PageDown") << "key TrackBar1 PageDown" << QStringList{"TrackBar1.OnChange=7"} << "7";
    // Home goes from 5 to 1 in one event. Left at the minimum changes nothing and raises nothing;
    // the next row shows the same at the maximum, 50.
    QTest::newRow("Home, then Left") << "key TrackBar1 Home; key TrackBar1 Left" << QStringList{"TrackBar1.OnChange=1"} << "1";
    QTest::newRow("End, then Right") << "key TrackBar1 End; key TrackBar1 Right" << QStringList{"TrackBar1.OnChange=50"} << "50";
    QTest::newRow("eraser slider") << "key TrackBar2 Right" << QStringList{"TrackBar2.OnChange=2"} << "5";
  }
  void SliderByKeys() {
    PlayAndCompare();
    QFETCH(QString, after);
    QCOMPARE(QString::number(Control<QSlider>("TrackBar1").value()), after);
  }

  // "after" is the selection of ColorListBox1, which starts empty, so rows that click
  // ColorListBox2 expect "".
  void ColorListByMouse_data() {
    Columns();
    QTest::newRow("pen colour") << "row ColorListBox1 9" << QStringList{"ColorListBox1.OnClick=clRed"} << "clRed";
    // The mouse raises OnClick on each left press, also on a row already selected; a double click
    // therefore gives two events.
    QTest::newRow("same row twice") << "row ColorListBox1 9; row ColorListBox1 9"
                                    << QStringList{"ColorListBox1.OnClick=clRed", "ColorListBox1.OnClick=clRed"} << "clRed";
    QTest::newRow("system colour") << "row ColorListBox1 35" << QStringList{"ColorListBox1.OnClick=clHighlight"} << "clHighlight";
    QTest::newRow("double click") << "drow ColorListBox1 0"
                                  << QStringList{"ColorListBox1.OnClick=clBlack", "ColorListBox1.OnClick=clBlack"} << "clBlack";
    QTest::newRow("right button") << "row ColorListBox1 9 right" << QStringList{} << "";
    QTest::newRow("fill colour") << "row ColorListBox2 12" << QStringList{"ColorListBox2.OnClick=clBlue"} << "";
    QTest::newRow("the selected fill colour") << "row ColorListBox2 0" << QStringList{"ColorListBox2.OnClick=clBlack"} << "";
  }
  void ColorListByMouse() {
    PlayAndCompare();
    QFETCH(QString, after);
    QCOMPARE(SelectedRows("ColorListBox1"), after);
  }

  // Here "after" is the selection of ColorListBox2, which starts on clBlack. A key raises OnClick
  // only if it moves the selection, so Home on the first row raises nothing, unlike a click there.
  void ColorListByKeys_data() {
    Columns();
    QTest::newRow("Down") << "key ColorListBox2 Down" << QStringList{"ColorListBox2.OnClick=clMaroon"} << "clMaroon";
    QTest::newRow("Down, Down, Up") << "key ColorListBox2 Down; key ColorListBox2 Down; key ColorListBox2 Up"
                                    << QStringList{"ColorListBox2.OnClick=clMaroon", "ColorListBox2.OnClick=clGreen",
                                                   "ColorListBox2.OnClick=clMaroon"}
                                    << "clMaroon";
    QTest::newRow("End") << "key ColorListBox2 End" << QStringList{"ColorListBox2.OnClick=clForm"} << "clForm";
    // The colour reached is left open, but exactly one event is still required.
    QTest::newRow("PageDown") << "key ColorListBox2 PageDown" << QStringList{"ColorListBox2.OnClick=*"} << "*";
    QTest::newRow("Home on the first") << "key ColorListBox2 Home" << QStringList{} << "clBlack";
    // ColorListBox1 has no selection at first, so a click gives Down a row to start from: clRed,
    // then clLime. ColorListBox2 is untouched and stays on clBlack.
    QTest::newRow("pen list after a click") << "row ColorListBox1 9; key ColorListBox1 Down"
                                            << QStringList{"ColorListBox1.OnClick=clRed", "ColorListBox1.OnClick=clLime"}
                                            << "clBlack";
  }
  void ColorListByKeys() {
    PlayAndCompare();
    QFETCH(QString, after);
    QVERIFY(QRegularExpression(QRegularExpression::wildcardToRegularExpression(after)).match(SelectedRows("ColorListBox2")).hasMatch());
  }

  void PushButtons_data() {
    Columns();
    QTest::newRow("click zmaz") << "click zmaz" << QStringList{"zmaz.OnClick"} << "";
    QTest::newRow("click guma") << "click guma" << QStringList{"guma.OnClick"} << "";
    // The space bar clicks the button that has the focus, once per key stroke.
    QTest::newRow("space bar") << "key guma Space; key zmaz Space" << QStringList{"guma.OnClick", "zmaz.OnClick"} << "";
    QTest::newRow("press, move off, release") << "press zmaz 10 10; move zmaz 10 -40; release zmaz 10 -40" << QStringList{} << "";
    QTest::newRow("right button") << "click guma right" << QStringList{} << "";
  }
  void PushButtons() { PlayAndCompare(); }

  void DrawingAreaMouse_data() {
    Columns();
    // Each row first brings the pointer to the press point, which the area reports as a move.
    QTest::newRow("press, move, release")
        << "move Image1 10 20; press Image1 10 20; move Image1 11 20; release Image1 11 20"
        << QStringList{"Image1.OnMouseMove(10,20)", "Image1.OnMouseDown(left,10,20)", "Image1.OnMouseMove(11,20)",
                       "Image1.OnMouseUp(left,11,20)"} << "";
    QTest::newRow("move with no button") << "move Image1 50 60" << QStringList{"Image1.OnMouseMove(50,60)"} << "";
    // After the press the area keeps receiving the mouse, so the move and the release are reported
    // to it and not to the control under the pointer. Positions stay relative to the area and may
    // be negative.
    QTest::newRow("left drag onto another control")
        << "move Image1 5 5; press Image1 5 5; move Image1 -200 100; release Image1 -200 100"
        << QStringList{"Image1.OnMouseMove(5,5)", "Image1.OnMouseDown(left,5,5)", "Image1.OnMouseMove(-200,100)",
                       "Image1.OnMouseUp(left,-200,100)"} << "";
    // Positions outside the window are passed on as they are, not clamped to the area's edges.
    QTest::newRow("left drag out of the window")
        << "move Image1 5 5; press Image1 5 5; move Image1 -400 -60; move Image1 700 530; release Image1 700 530"
        << QStringList{"Image1.OnMouseMove(5,5)", "Image1.OnMouseDown(left,5,5)", "Image1.OnMouseMove(-400,-60)",
                       "Image1.OnMouseMove(700,530)", "Image1.OnMouseUp(left,700,530)"} << "";
    QTest::newRow("right button")
        << "move Image1 30 40; press Image1 30 40 right; move Image1 31 41; release Image1 31 41 right"
        << QStringList{"Image1.OnMouseMove(30,40)", "Image1.OnMouseDown(right,30,40)", "Image1.OnMouseMove(31,41)",
                       "Image1.OnMouseUp(right,31,41)"} << "";
    QTest::newRow("middle button")
        << "move Image1 30 40; press Image1 30 40 middle; release Image1 30 40 middle"
        << QStringList{"Image1.OnMouseMove(30,40)", "Image1.OnMouseDown(middle,30,40)", "Image1.OnMouseUp(middle,30,40)"} << "";
    // The second press of a double click arrives as an ordinary OnMouseDown, so the area sees two
    // full pairs of press and release.
    QTest::newRow("double click")
        << "move Image1 7 8; dclick Image1 7 8"
        << QStringList{"Image1.OnMouseMove(7,8)", "Image1.OnMouseDown(left,7,8)", "Image1.OnMouseUp(left,7,8)",
                       "Image1.OnMouseDown(left,7,8)", "Image1.OnMouseUp(left,7,8)"} << "";
  }
  void DrawingAreaMouse() { PlayAndCompare(); }
};

int main(int argc, char** argv) {
  StartProgram();
  BindingsTest test;
  // The number of failed tests becomes the exit code, so 0 means that all passed. The recorder is
  // already deleted when the program is stopped.
  const int failures = QTest::qExec(&test, argc, argv);
  StopProgram();
  return failures;
}

#include "BindingsTest.moc"
