/*
 * Builds the icon from the embedded resource, falling back to the icon theme when it is absent or
 * yields no picture.
 */
#include "ProgramIcon.h"

#include <QBuffer>
#include <QImageReader>

#include "ui/Resources.h"

namespace ui::qt {
namespace {

QIcon IconFromIcoFile(const std::string& bytes) {
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "ico");
  QIcon icon;
  // Adds one pixmap per picture in the file; a failed read ends the loop and keeps those already
  // added.
  for (QImage picture = reader.read(); !picture.isNull(); picture = reader.read()) {
    icon.addPixmap(QPixmap::fromImage(picture));
    if (!reader.jumpToNextImage()) break;
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  if (const auto ico = ReadResource("MAINICON")) {
    QIcon icon = IconFromIcoFile(*ico);
    if (!icon.isNull()) return icon;
  }
  return QIcon::fromTheme("kresbar");
}

}  // namespace ui::qt
