#pragma once
// The reference pictures: what canvas-replay (tools/canvas-replay) draws for a canvas script,
// and the script of a drag as the drawing handlers turn it into canvas operations.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace kresbar_test {

// Runs the tool named by the environment variable CANVAS_REPLAY; a null image on failure.
QImage CanvasReplay(const QString& script);

enum class Tool { Pen, Line, Rectangle, Ellipse };

// The canvas operations of a drag through points (press at the first, a move to each of the
// others): the freehand pen moves to the press point and draws a line to each move; the
// shape tools take a snapshot at the press and, at each move, put it back and draw the shape
// from the press point.
QString DragScript(Tool tool, const QList<QPoint>& points);

// "" when equal, else where and how the pictures first differ.
QString FirstDifference(const QImage& actual, const QImage& expected);

}  // namespace kresbar_test
