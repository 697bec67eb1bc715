/*
 * Filters the application's native X events and compares each size reported for one window with
 * the limit that largest_() gives at that moment. Sizes within it pass; larger ones are clamped,
 * requested from the server and swallowed. The window is held by reference, so it must outlive the
 * guard.
 */
#include "WindowSizeGuard.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdint>

namespace ui::qt {
namespace {

xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

WindowSizeGuard::WindowSizeGuard(QWidget& window, std::function<QSize()> largest)
    : window_(window), largest_(std::move(largest)) {
  if (!XConnection()) return;
  qGuiApp->installNativeEventFilter(this);
  installed_ = true;
}

WindowSizeGuard::~WindowSizeGuard() {
  if (installed_ && qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

bool WindowSizeGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks events sent by another client; masking it off lets those match too.
  if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return false;
  const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
  if (configure->window != window_.internalWinId()) return false;

  const QSize size(configure->width, configure->height);
  const QSize largest = largest_();
  // An empty limit means no limit. Against 1920 by 1080, a size of 5000 by 700 is cut to 1920 by
  // 700.
  if (largest.isEmpty() || size == size.boundedTo(largest)) return false;
  const QSize allowed = size.boundedTo(largest);
  const std::uint32_t values[] = {static_cast<std::uint32_t>(allowed.width()),
                                  static_cast<std::uint32_t>(allowed.height())};
  xcb_connection_t* connection = XConnection();
  xcb_configure_window(connection, configure->window,
                       XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
  // xcb buffers requests, so without the flush the resize could wait unsent.
  xcb_flush(connection);
  return true;
}

}  // namespace ui::qt
