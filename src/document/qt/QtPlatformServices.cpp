#include "QtPlatformServices.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <thread>

#include "QtImageCodecs.h"
#include "document/PictureCommands.h"
#include "document/PictureDecoding.h"

namespace document::qt {

std::optional<std::string> QtPlatformServices::ChooseFileToOpen() {
  QFileDialog dialog(&window_, QString::fromUtf8(kOpenTitle), QString(), QString::fromUtf8(kOpenFilter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

std::optional<SaveChoice> QtPlatformServices::ChooseFileToSave(const std::string& suggested) {
  const QString png = QString::fromUtf8(kPngFilter);
  const QString bmp = QString::fromUtf8(kBmpFilter);
  QFileDialog dialog(&window_, QString::fromUtf8(kSaveTitle), QString::fromUtf8(suggested), png + ";;" + bmp);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (FormatOfName(suggested) == FileFormat::Bmp) dialog.selectNameFilter(bmp);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  std::string path = dialog.selectedFiles().front().toStdString();
  return ChoiceOfName(path, dialog.selectedNameFilter() == bmp ? FileFormat::Bmp : FileFormat::Png);
}

EncodeResult QtPlatformServices::EncodePng(const graphics::TBitmap& picture) { return codecs_->EncodePng(picture); }

void QtPlatformServices::PutOnClipboard(const graphics::TBitmap& picture) {
  // The view only borrows the picture's pixels, while the clipboard keeps its image after this
  // call, so it gets a deep copy.
  QApplication::clipboard()->setImage(ViewOf(picture).copy());
}

// PNG or BMP bytes on the clipboard are read as files are; other images as Qt gives them.
std::optional<RasterImage> QtPlatformServices::ClipboardImage(std::int32_t maxWidth, std::int32_t maxHeight) {
  if (const QMimeData* data = QApplication::clipboard()->mimeData()) {
    for (const char* type : {"image/png", "image/bmp"}) {
      if (!data->hasFormat(QString::fromLatin1(type))) continue;
      const QByteArray bytes = data->data(QString::fromLatin1(type));
      DecodeResult decoded = DecodePicture(
          std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
          maxWidth, maxHeight);
      if (!decoded.problem.empty()) return std::nullopt;
      return std::move(decoded.image);
    }
  }
  const QImage image = QApplication::clipboard()->image();
  if (image.isNull()) return std::nullopt;
  return CutOnBlack(image, maxWidth, maxHeight);
}

QtPlatformServices::QtPlatformServices(QWidget& window) : window_(window), codecs_(CreatePlatformCodecs()) {
  clipboardWatch_ = QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &window,
                                     [this] { clipboardHasImage_.reset(); });
}

QtPlatformServices::~QtPlatformServices() { QObject::disconnect(clipboardWatch_); }

bool QtPlatformServices::ClipboardHasImage() {
  if (!clipboardHasImage_) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    clipboardHasImage_ = data && data->hasImage();
  }
  return *clipboardHasImage_;
}

void QtPlatformServices::ShowError(const std::string& message) {
  QMessageBox::critical(&window_, QApplication::applicationName(), QString::fromUtf8(message));
}

CloseAnswer QtPlatformServices::AskToSaveChanges(const std::string& question) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), QString::fromUtf8(question), QMessageBox::NoButton,
                  &window_);
  QPushButton* save = box.addButton(QString::fromUtf8(kSaveButton), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QString::fromUtf8(kDiscardButton), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QString::fromUtf8(kCancelButton), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return CloseAnswer::Save;
  if (box.clickedButton() == discard) return CloseAnswer::Discard;
  return CloseAnswer::Cancel;
}

bool QtPlatformServices::AskYesNo(const std::string& question) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), QString::fromUtf8(question), QMessageBox::NoButton,
                  &window_);
  QPushButton* yes = box.addButton(QString::fromUtf8(kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QString::fromUtf8(kNoButton), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

void QtPlatformServices::CallLater(int milliseconds, std::function<void()> job) {
  QTimer::singleShot(milliseconds, &window_, std::move(job));
}

// The loop below handles everything but the user's input, which Qt keeps until it returns: the
// window repaints when uncovered and the desktop does not take it for hung.
void QtPlatformServices::RunWhileBusy(const std::function<void()>& work) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QEventLoop loop;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker.join();
  QApplication::restoreOverrideCursor();
  if (failure) std::rethrow_exception(failure);  // reported as any handler's exception is
}

}  // namespace document::qt
