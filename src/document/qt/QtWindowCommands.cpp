// The commands on the Qt window: one action per command, serving as the window's shortcut
// (whichever child has the focus) and as the entry of the menu that a right click on the
// window's background opens.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "QtPlatformServices.h"
#include "document/PictureCommands.h"
#include "document/WindowCommands.h"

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
  QtWindowCommands(QWidget& window, ui::TImage& area, ui::TButton& clearButton)
      : window_(window), recorder_(area, clearButton), platform_(window), commands_(recorder_, platform_) {
    menu_ = new QMenu(&window);
    for (const CommandEntry& entry : kCommandMenu) {
      auto* action = new QAction(QString::fromUtf8(entry.caption), &window);
      action->setShortcuts(ShortcutsOf(entry.command));
      action->setShortcutContext(Qt::WindowShortcut);
      action->setShortcutVisibleInContextMenu(true);
      QObject::connect(action, &QAction::triggered, this, [this, command = entry.command] { commands_.Run(command); });
      window.addAction(action);
      menu_->addAction(action);
      if (entry.separatorAfter) menu_->addSeparator();
    }
    window.installEventFilter(this);
  }

  PictureCommands& Commands() override { return commands_; }

 protected:
  // Only a right click on the background itself: one over a control (the drawing area's
  // right-button drag included) reaches the window too, passed up from that control.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::ContextMenu) return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() != QContextMenuEvent::Mouse || window_.childAt(request->pos())) return false;
    if (!recorder_.DragInProgress()) menu_->popup(request->globalPos());
    return true;
  }

 private:
  QWidget& window_;
  ChangeRecorder recorder_;
  QtPlatformServices platform_;
  PictureCommands commands_;
  QMenu* menu_;  // owned by the window
};

}  // namespace
}  // namespace document::qt

namespace document {

std::unique_ptr<WindowCommands> AttachWindowCommands(ui::TForm& window, ui::TImage& drawingArea,
                                                     ui::TButton& clearButton) {
  auto* native = dynamic_cast<QWidget*>(window.Peer());
  if (!native) return nullptr;
  return std::make_unique<qt::QtWindowCommands>(*native, drawingArea, clearButton);
}

}  // namespace document
