/*
 * Produces reference pictures and compares them with what was drawn. DragScript turns a drag into
 * canvas operations, CanvasReplay has an external tool draw them through temporary files, and
 * FirstDifference describes how two pictures differ.
 */
#include "CanvasReplay.h"

#include <QColor>
#include <QProcess>
#include <QTemporaryDir>

namespace kresbar_test {

QImage CanvasReplay(const QString& script) {
  QTemporaryDir dir;
  QFile file(dir.filePath("drag.script"));
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(script.toUtf8());
  // Closing writes out the buffered text before the tool reads the file.
  file.close();
  const QString picture = dir.filePath("drag.ppm");
  const QString tool = qEnvironmentVariable("CANVAS_REPLAY");
  // With CANVAS_REPLAY unset the tool name is empty, the start fails and a null image is returned.
  if (QProcess::execute(tool, {file.fileName(), picture}) != 0) return {};
  return QImage(picture, "PPM").convertToFormat(QImage::Format_RGB32);
}

QString DragScript(Tool tool, const QList<QPoint>& points) {
  // The list must hold at least the press point.
  const QPoint anchor = points.front();
  QString script = tool == Tool::Pen ? QString("moveto %1 %2\n").arg(anchor.x()).arg(anchor.y()) : QString("snap\n");
  // Fills only the first two places: an anchor of 10, 20 gives "10 20 %3 %4", and each move fills
  // in the rest.
  const QString corners = QString("%1 %2 %3 %4\n").arg(anchor.x()).arg(anchor.y());
  for (const QPoint& p : points.mid(1)) {
    switch (tool) {
      case Tool::Pen: script += QString("lineto %1 %2\n").arg(p.x()).arg(p.y()); break;
      case Tool::Line:
        script += QString("restore\nmoveto %1 %2\nlineto %3 %4\n").arg(anchor.x()).arg(anchor.y()).arg(p.x()).arg(p.y());
        break;
      case Tool::Rectangle: script += "restore\nrect " + corners.arg(p.x()).arg(p.y()); break;
      case Tool::Ellipse: script += "restore\nellipse " + corners.arg(p.x()).arg(p.y()); break;
    }
  }
  return script;
}

QString FirstDifference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size())
    return QString("size %1x%2, expected %3x%4").arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
  int differing = 0;
  QString first;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      // The top byte, alpha, is masked off, so only colour counts.
      const QRgb a = actual.pixel(x, y) & 0xFFFFFF, e = expected.pixel(x, y) & 0xFFFFFF;
      if (a == e) continue;
      if (differing++ == 0) first = QString("(%1, %2) is %3, expected %4").arg(x).arg(y).arg(a, 6, 16, QChar('0')).arg(e, 6, 16, QChar('0'));
    }
  }
  return differing ? QString("%1 pixels differ; first %2").arg(differing).arg(first) : QString();
}

}  // namespace kresbar_test
