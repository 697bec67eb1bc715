// Files dropped on the Qt window. The window itself accepts the drop; its controls accept
// none, so a drop over any of them reaches it too.
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "document/FileDrop.h"

namespace document::qt {
namespace {

// The first local file among the dropped URLs; empty when none is a local file.
QString FirstLocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

class FileDropFilter final : public QObject {
 public:
  FileDropFilter(QWidget& window, PictureCommands& commands) : QObject(&window), commands_(commands) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!FirstLocalFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = FirstLocalFile(drop->mimeData());
        if (file.isEmpty()) return true;
        drop->acceptProposedAction();
        // Opened once the drop is over: a message box for a bad file must not hold the
        // other program's drag open.
        QTimer::singleShot(0, this, [this, path = file.toStdString()] { commands_.OpenFile(path); });
        return true;
      }
      default:
        return false;
    }
  }

 private:
  PictureCommands& commands_;
};

}  // namespace
}  // namespace document::qt

namespace document {

bool AttachFileDrop(ui::TForm& window, PictureCommands& commands) {
  auto* native = dynamic_cast<QWidget*>(window.Peer());
  if (!native) return false;
  new qt::FileDropFilter(*native, commands);  // owned by the window
  return true;
}

}  // namespace document
