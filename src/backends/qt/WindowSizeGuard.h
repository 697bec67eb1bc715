#pragma once
// Holds a top-level window within its largest size on an X server. Without a window manager
// any X client can resize the window, to 32767 by 32767 at most, and the toolkit then paints a
// picture of all of it (4 GB). A resize back from the window's own resize event is not enough:
// while that request is on its way, another resize to the same size reaches the toolkit as no
// change at all, and the window stays that large. The guard looks at the X server's
// ConfigureNotify before the toolkit does: one larger than the window may be is answered by a
// resize back and never reaches the toolkit, which so never learns of a size it cannot hold.
#include <QAbstractNativeEventFilter>
#include <QSize>

#include <functional>

class QWidget;

namespace ui::qt {

class WindowSizeGuard final : public QAbstractNativeEventFilter {
 public:
  // Installs itself for as long as it lives when the application runs on an X server; does
  // nothing elsewhere. largest() gives the window's largest client size at the moment.
  WindowSizeGuard(QWidget& window, std::function<QSize()> largest);
  ~WindowSizeGuard() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  std::function<QSize()> largest_;
  bool installed_ = false;
};

}  // namespace ui::qt
