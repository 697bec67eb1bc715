// Qt's own texts in the real window's dialogs are Slovak, as the window's captions are,
// whatever the locale: the save dialog's buttons and labels read through the widget tree.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "ProgramFixture.h"
#include "document/WindowCommands.h"

using namespace kresbar_test;

namespace {

// The texts a user reads on the dialog's buttons and beside its fields, without the marks of
// the keyboard shortcuts.
struct DialogTexts {
  QStringList buttons;
  QStringList labels;
};

QString Shown(QString text) { return text.remove('&'); }

DialogTexts TextsOf(QFileDialog& dialog) {
  DialogTexts texts;
  if (auto* box = dialog.findChild<QDialogButtonBox*>())
    for (QAbstractButton* button : box->buttons()) texts.buttons.append(Shown(button->text()));
  for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
    if (auto* label = dialog.findChild<QLabel*>(name)) texts.labels.append(Shown(label->text()));
  return texts;
}

// Reads the texts of the file dialog that the next command opens, and closes it.
void ReadFileDialog(DialogTexts* texts) {
  QTimer::singleShot(20, [texts] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      *texts = TextsOf(*dialog);
      dialog->reject();
    } else {
      ReadFileDialog(texts);
    }
  });
}

}  // namespace

class SlovakDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("LANG", "C");
    qputenv("LC_ALL", "C");
    StartProgram();
    commands_ = document::AttachWindowCommands(Form(), *Form().Image1, *Form().zmaz);
    QVERIFY(commands_);
  }

  void cleanupTestCase() {
    commands_.reset();
    StopProgram();
  }

  // Ctrl+S under the C locale: "Uložiť" and "Zrušiť", not "Save" and "Cancel".
  void SaveDialogIsSlovak() {
    DialogTexts texts;
    ReadFileDialog(&texts);
    QApplication::setActiveWindow(&MainWindow());
    QTest::keyClick(&Control("zmaz"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(texts.buttons, QStringList({"Uložiť", "Zrušiť"}));
    QCOMPARE(texts.labels.size(), 3);
    for (const char* english : {"Look in:", "File name:", "Files of type:"})
      QVERIFY2(!texts.labels.contains(QString::fromUtf8(english)), qPrintable(texts.labels.join(", ")));
  }

 private:
  std::unique_ptr<document::WindowCommands> commands_;
};

QTEST_MAIN(SlovakDialogsTest)
#include "SlovakDialogsTest.moc"
