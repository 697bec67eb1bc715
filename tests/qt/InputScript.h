#pragma once
// Real input for the window's widgets, written as short scripts of user actions so that a test
// table reads as what the user does: the language of tests/input-rules/UserActions.h, played
// here through Qt's event queue.
#include <QPoint>
#include <QString>

class QSlider;

namespace kresbar_test {

void Play(const QString& script);

// The middle of a slider's thumb when it stands at value.
QPoint ThumbCentre(QSlider& slider, int value);

}  // namespace kresbar_test
