#include "backends/QtBackend.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "DisplayCheck.h"
#include "FormWindow.h"
#include "PeerFactory.h"
#include "ProgramIcon.h"
#include "QtColors.h"
#include "QtMessages.h"
#include "ScreenDensity.h"
#include "ToolkitPreload.h"
#include "ToolkitTranslations.h"
#include "ui/Exceptions.h"
#include "ui/Form.h"

namespace ui::qt {
namespace {

// Qt ends the process with exit(1) from inside its loop when the connection to the display
// breaks. Left to itself, exit() would then run the static application object's destructor,
// which frees the windows and the toolkit under the loop that is still running; instead the
// process ends here, before that destructor, with Qt's status.
bool loopRunning = false;

void EndIfLoopRunning() {
  if (!loopRunning) return;
  std::fflush(stdout);
  std::_Exit(1);
}

// Two heaps: the main thread's, and one that the first other thread (the font read of
// ToolkitPreload) takes; every later thread shares one of the two. The font read makes
// thousands of small allocations while the application object makes its own: on one heap
// they took turns at its lock, and the start took 8% longer (interleaved starts of a build
// with one heap and one with two). By default glibc gives every new thread a heap of its own,
// whose unused pages stay resident: two heaps cost 64 KiB more at the first map than one, a
// heap per thread 90 KiB more than two.
void KeepTwoMallocArenas() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

QtBackend::QtBackend(std::vector<std::string> toolkitArguments) : arguments_{"kresbar"} {
  arguments_.insert(arguments_.end(), toolkitArguments.begin(), toolkitArguments.end());
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argc_ = static_cast<int>(argv_.size());
  argv_.push_back(nullptr);
}

QtBackend::~QtBackend() { Shutdown(); }

void QtBackend::Shutdown() {
  for (auto& [form, window] : windows_) window->DetachModels();
  windows_.clear();  // before the application object that their widgets need
  application_.reset();
}

void QtBackend::Initialize() {
  if (!QApplication::instance()) CreateApplication();
  // What only the windows to come need waits for the event loop, after the main window is
  // shown: the icon, whose reading starts Qt's image format plugins (a scan of their
  // folder), and Qt's own texts, which only its dialogs and message boxes show.
  QTimer::singleShot(0, QApplication::instance(), [] { CompleteToolkit(); });
}

void QtBackend::CompleteToolkit() {
  static const bool translated = InstallToolkitTranslations();  // else Qt's own texts stay English
  (void)translated;
  // The application's icon is the one of every window without its own: the main window and
  // the exception report's box.
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(ProgramIcon());
}

void QtBackend::CreateApplication() {
  KeepTwoMallocArenas();
  const DisplayCheck display = CheckDisplay(arguments_);
  if (!display.available) throw BackendError(display.problem);
  // A model pixel is k device pixels, k whole, whatever way the desktop states its density.
  ApplyScreenDensity(arguments_, display.xftDpi);
  // Loaded on another core from here on, while Qt starts, loads its platform plugin and
  // connects. Not earlier: the density is told to Qt through the environment, and a variable
  // added while the font read looks one up can move the environment's list away under it (a
  // start crashed so).
  const ToolkitPreload preload(WillOpenX11(arguments_));
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication::setApplicationName("kresbar");
  QApplication::setDesktopFileName("kresbar");
  BeginStartMessages();
  application_ = std::make_unique<QApplication>(argc_, argv_.data());
  EndStartMessages();
}

void QtBackend::CreateNativeWindow(TForm& form) {
  auto window = std::make_unique<FormWindow>(form);
  form.SetPeer(window.get());
  CreatePeers(form, *window);
  form.HandleCreated();
  for (TControl* control : form.Controls()) control->HandleCreated();
  windows_[&form] = std::move(window);
}

void QtBackend::Run(TForm& mainForm) {
  const auto found = windows_.find(&mainForm);
  if (found == windows_.end()) return;
  found->second->show();
  for (std::function<void()>& action : whenShown_) QTimer::singleShot(0, QApplication::instance(), std::move(action));
  whenShown_.clear();
  static const bool endsBeforeTeardown = std::atexit(EndIfLoopRunning) == 0;
  (void)endsBeforeTeardown;
  loopRunning = true;
  QApplication::exec();
  loopRunning = false;
  Shutdown();
}

void QtBackend::WhenShown(std::function<void()> action) { whenShown_.push_back(std::move(action)); }

void QtBackend::Quit() { QApplication::quit(); }

bool QtBackend::ShowException(ExceptionReport kind, const std::string& message) {
  const bool fatal = kind == ExceptionReport::Fatal;
  CompleteToolkit();  // a report before the event loop ran
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromStdString(ExceptionReportText(kind, message)),
                  fatal ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(fatal ? QMessageBox::Ok : QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

TColor QtBackend::SystemColor(int index) { return PaletteSystemColor(index); }

}  // namespace ui::qt
