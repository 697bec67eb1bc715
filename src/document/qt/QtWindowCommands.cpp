// The commands on the Qt window: one action per command, serving as the window's shortcut
// (whichever child has the focus) and as the entry of the menu that a right click on the
// window's background opens; the question before the window closes with unsaved changes,
// however it is closed (its close button, Alt+F4, another program, the session's end); the
// title that names the picture.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSessionManager>
#include <QTimer>

#include "QtPlatformServices.h"
#include "document/WindowBackground.h"
#include "document/WindowCommands.h"
#include "document/WindowDocument.h"

namespace document::qt {
namespace {

QKeySequence KeysOf(Shortcut shortcut) {
  Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
  if (shortcut.shift) modifiers |= Qt::ShiftModifier;
  return QKeySequence(QKeyCombination(modifiers, Qt::Key(shortcut.letter)));
}

QList<QKeySequence> ShortcutsOf(Command command) {
  QList<QKeySequence> keys;
  for (const CommandEntry& entry : kCommandMenu)
    if (entry.command == command) keys.append(KeysOf(entry.shortcut));
  for (const ShortcutBinding& binding : kShortcuts)
    if (binding.command == command && !keys.contains(KeysOf(binding.shortcut))) keys.append(KeysOf(binding.shortcut));
  return keys;
}

class QtWindowCommands final : public WindowCommands, public QObject {
 public:
  QtWindowCommands(ui::TForm& form, QWidget& window, ui::TImage& area, ui::TButton& clearButton)
      : form_(form),
        window_(window),
        platform_(window),
        document_(area, clearButton, platform_, RecoveryFolder::DefaultLocation()) {
    menu_ = new QMenu(&window);
    for (const CommandEntry& entry : kCommandMenu) {
      auto* action = new QAction(QString::fromUtf8(entry.caption), &window);
      action->setShortcuts(ShortcutsOf(entry.command));
      action->setShortcutContext(Qt::WindowShortcut);
      action->setShortcutVisibleInContextMenu(true);
      QObject::connect(action, &QAction::triggered, this,
                       [this, command = entry.command] { document_.Commands().Run(command); });
      window.addAction(action);
      menu_->addAction(action);
      actions_.push_back({entry.command, action});
      if (entry.separatorAfter) menu_->addSeparator();
    }
    window.installEventFilter(this);
    document_.OnStateChange = [this] { Refresh(); };
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Refresh(); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
      if (!session.allowsInteraction() || !document_.MayClose()) session.cancel();
      session.release();
    });
    // The actions' states wait for the event loop, after the window is shown: asking whether
    // the clipboard holds an image is a round trip to the display and starts Qt's image
    // format plugins (1.8 ms). No key reaches an action before then.
    QTimer::singleShot(0, this, [this] {
      Refresh();
      document_.Started();
    });
    ShowTitle();
  }

  PictureCommands& Commands() override { return document_.Commands(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    if (event->type() == QEvent::Close) return Closing(static_cast<QCloseEvent*>(event));
    if (event->type() == QEvent::ContextMenu) return ContextMenu(static_cast<QContextMenuEvent*>(event));
    return false;
  }

 private:
  // A close that the question cancels stops here; one that goes on reaches the window.
  bool Closing(QCloseEvent* close) {
    if (document_.MayClose()) return false;
    close->ignore();
    return true;
  }

  // Only a right click on the background itself: one over a control (the drawing area's
  // right-button drag included) reaches the window too, passed up from that control.
  bool ContextMenu(QContextMenuEvent* request) {
    if (request->reason() != QContextMenuEvent::Mouse || !IsOnBackground(form_, request->pos().x(), request->pos().y()))
      return false;
    if (!document_.Recorder().DragInProgress()) {
      Refresh();
      menu_->popup(request->globalPos());
    }
    return true;
  }

  void Refresh() {
    PictureCommands& commands = document_.Commands();
    for (const auto& [command, action] : actions_) action->setEnabled(commands.Available(command));
    ShowTitle();
  }

  void ShowTitle() {
    const std::string title = document_.Commands().Title();
    if (form_.Caption() != title) form_.SetCaption(title);
  }

  ui::TForm& form_;
  QWidget& window_;
  QtPlatformServices platform_;
  WindowDocument document_;
  QMenu* menu_;  // owned by the window
  std::vector<std::pair<Command, QAction*>> actions_;
};

}  // namespace
}  // namespace document::qt

namespace document {

std::unique_ptr<WindowCommands> AttachWindowCommands(ui::TForm& window, ui::TImage& drawingArea,
                                                     ui::TButton& clearButton) {
  auto* native = dynamic_cast<QWidget*>(window.Peer());
  if (!native) return nullptr;
  return std::make_unique<qt::QtWindowCommands>(window, *native, drawingArea, clearButton);
}

}  // namespace document
