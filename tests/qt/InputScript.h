#pragma once
// Real input for the window's widgets, written as short scripts so that a test table reads as
// what the user does. Steps are separated by ';':
//   click NAME [right]            a click in the middle of the widget
//   press|release NAME X Y [right|middle]
//   move NAME X Y                 (X, Y relative to the widget; may lie outside it)
//   dclick NAME [X Y]             a double click (in the middle without X Y)
//   key NAME KEY                  Space, Return, Left, Right, Up, Down, PageUp, PageDown, Home,
//                                 End, a letter A..Z; ctrl+KEY with the Ctrl key held
//   row NAME I [right]            a click on row I of a colour list (drow: a double click)
//   drag NAME V1 V2 ...           a slider's thumb pressed at value V1 and dragged one value
//                                 at a time through V2 ..., released at the last
//   channel NAME V [right|middle] a click in a slider's channel at the place of value V
#include <QPoint>
#include <QString>

class QSlider;

namespace kresbar_test {

void Play(const QString& script);

// The middle of a slider's thumb when it stands at value.
QPoint ThumbCentre(QSlider& slider, int value);

}  // namespace kresbar_test
