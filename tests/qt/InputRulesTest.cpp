// The input-rules table (tests/input-rules) played through the real window with real input
// events: each row from the start state, the events its bindings raised, and what the
// widgets show afterwards. Run offscreen and on an X server.
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "EventTrace.h"
#include "InputScript.h"
#include "InputTable.h"
#include "ProgramFixture.h"

using namespace kresbar_test;

namespace {

const inputrules::Table& InputTable() {
  static const inputrules::Table table = inputrules::ReadDefaultTable();
  return table;
}

// A list's first row wholly shown and the number of rows shown whole.
int RowsShownWhole(QListWidget& list) { return list.viewport()->height() / list.visualItemRect(list.item(0)).height(); }

std::string Shown(const std::string& what) {
  if (what == "focus") {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "none";
  }
  if (what == "checked") {
    QStringList checked;
    for (auto* radio : MainWindow().findChildren<QRadioButton*>())
      if (radio->isChecked()) checked << radio->objectName();
    return checked.isEmpty() ? "none" : checked.join(',').toStdString();
  }
  QWidget& widget = Control(QString::fromStdString(what));
  if (auto* slider = qobject_cast<QSlider*>(&widget)) return std::to_string(slider->value());
  if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    QStringList rows;
    for (auto* item : list->selectedItems()) rows << item->text();
    return rows.isEmpty() ? "none" : rows.join(',').toStdString();
  }
  return "(unknown check " + what + ")";
}

}  // namespace

class InputRulesTest : public QObject {
  Q_OBJECT

 private:
  inputrules::EventTrace* trace_ = nullptr;

 private slots:
  void initTestCase() {
    StartProgram();
    trace_ = new inputrules::EventTrace(Form());
  }
  void cleanupTestCase() { delete trace_; }
  void init() {
    RestoreStartState();
    for (const char* name : {"ColorListBox1", "ColorListBox2"}) Control<QListWidget>(name).scrollToTop();
    Control("zmaz").setFocus();
    Settle();
    trace_->Take();
  }

  // The page of each list's page keys is what this window shows whole.
  void ListPages() {
    for (const auto& [name, rows] : InputTable().rowsShown)
      QCOMPARE(RowsShownWhole(Control<QListWidget>(QString::fromStdString(name))), rows);
  }

  void Table_data() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < InputTable().rows.size(); ++i) {
      const auto& row = InputTable().rows[i];
      QTest::newRow(qPrintable(QString("line %1: %2").arg(row.line).arg(QString::fromStdString(row.input))))
          << static_cast<int>(i);
    }
  }
  void Table() {
    QFETCH(int, index);
    const inputrules::Row& row = InputTable().rows[static_cast<size_t>(index)];
    Play(QString::fromStdString(row.input));
    const auto events = trace_->Take();
    if (!inputrules::EventsMatch(row.events, events))
      QFAIL(("events " + inputrules::Joined(events) + ", expected " + inputrules::Joined(row.events)).c_str());
    for (const auto& [what, expected] : row.after) QCOMPARE(Shown(what), expected);
  }
};

int main(int argc, char** argv) {
  StartProgram();
  InputRulesTest test;
  const int failures = QTest::qExec(&test, argc, argv);
  StopProgram();
  return failures;
}

#include "InputRulesTest.moc"
