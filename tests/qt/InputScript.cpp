/*
 * Turns a script's text into mouse and key events on the running program's window. Play cuts the
 * script into steps and PlayStep into words, whose first is the verb and second the widget's name;
 * the helpers work out the point, button or key. Mouse events go to the main window's native
 * handle in window coordinates, key events straight to the widget. The window has to exist before
 * the first step, and an unknown verb, key or widget name ends the process through qFatal.
 */
#include "InputScript.h"

#include <QListWidget>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include "ProgramFixture.h"

namespace kresbar_test {
namespace {

// Mouse input goes to the native window at the point under the widget's point, as the platform
// delivers it: Qt finds the widget under the pointer, or the one that holds the mouse.
struct WindowPoint {
  QWindow* window;
  QPoint point;
};

// The point is relative to the widget and may lie outside it; mapTo only shifts it into the main
// window's coordinates.
WindowPoint At(QWidget& widget, QPoint point) {
  return {MainWindow().windowHandle(), widget.mapTo(&MainWindow(), point)};
}

// Anything else, the empty string of a left-out word included, means the left button.
Qt::MouseButton ButtonNamed(const QString& name) {
  if (name == "right") return Qt::RightButton;
  if (name == "middle") return Qt::MiddleButton;
  return Qt::LeftButton;
}

// "Down", "Return", "C", "ctrl+Space": the key and its modifiers.
std::pair<Qt::Key, Qt::KeyboardModifiers> KeyNamed(QString name) {
  Qt::KeyboardModifiers modifiers;
  if (name.startsWith("ctrl+")) {
    modifiers = Qt::ControlModifier;
    name = name.mid(5);
  }
  static const QMap<QString, Qt::Key> keys{
      {"Space", Qt::Key_Space}, {"Left", Qt::Key_Left},         {"Right", Qt::Key_Right},
      {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},         {"PageUp", Qt::Key_PageUp},
      {"PageDown", Qt::Key_PageDown}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
      {"Return", Qt::Key_Return}};
  // "C" becomes Key_A + 2, which is Key_C. Lower-case letters are not accepted and end in the
  // qFatal below.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return {static_cast<Qt::Key>(Qt::Key_A + (name[0].unicode() - 'A')), modifiers};
  if (!keys.contains(name)) qFatal("unknown key %s", qPrintable(name));
  return {keys[name], modifiers};
}

// Filled field by field because QSlider's own initStyleOption is protected. The style computes the
// channel's and thumb's rectangles from these values, so they have to match the slider's state.
QStyleOptionSlider SliderOption(QSlider& slider) {
  QStyleOptionSlider option;
  option.initFrom(&slider);
  option.orientation = slider.orientation();
  option.minimum = slider.minimum();
  option.maximum = slider.maximum();
  option.sliderPosition = slider.sliderPosition();
  option.sliderValue = slider.value();
  option.tickPosition = slider.tickPosition();
  option.tickInterval = slider.tickInterval();
  option.singleStep = slider.singleStep();
  option.pageStep = slider.pageStep();
  option.subControls = QStyle::SC_All;
  return option;
}

// The point in the channel where the middle of the thumb stands at value.
QPoint PlaceOfValue(QSlider& slider, int value) {
  const QStyleOptionSlider option = SliderOption(slider);
  QStyle* style = slider.style();
  const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
  const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
  // The thumb's left edge can travel the channel's width less the thumb's own. With a channel 100
  // wide from x 0, a thumb 10 wide and a range of 1 to 50, value 1 gives x 0 + 5 = 5 and value 50
  // gives 90 + 5 = 95.
  const int span = groove.width() - handle.width();
  const int x = groove.x() + QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), value, span) +
                handle.width() / 2;
  return {x, handle.center().y()};
}

// The list must not be empty, and the slider should already stand at its first value, or the press
// lands beside the thumb. Values 5, 7, 6 press at 5, move to 6, 7 and 6, and release there.
void DragThumb(QSlider& slider, const QList<int>& values) {
  int at = values.front();
  const QPoint start = PlaceOfValue(slider, at);
  QTest::mousePress(At(slider, start).window, Qt::LeftButton, {}, At(slider, start).point);
  QTest::mouseMove(At(slider, start).window, At(slider, start + QPoint(0, 3)).point);  // across the channel: the value stays
  for (int target : values.mid(1)) {
    while (at != target) {
      at += target > at ? 1 : -1;
      QTest::mouseMove(At(slider, start).window, At(slider, PlaceOfValue(slider, at)).point);
    }
  }
  QTest::mouseRelease(At(slider, start).window, Qt::LeftButton, {}, At(slider, PlaceOfValue(slider, at)).point);
}

// Two clicks in quick succession: Qt reports the second press as a double click.
void DoubleClick(QWidget& widget, QPoint point) {
  const WindowPoint at = At(widget, point);
  QTest::mouseDClick(at.window, Qt::LeftButton, {}, at.point);
}

// A row shown not even in part is scrolled into view first; one shown in part is clicked
// where it shows.
void ClickRow(QListWidget& list, int row, Qt::MouseButton button, bool twice) {
  if (!list.viewport()->rect().intersects(list.visualItemRect(list.item(row)))) list.scrollToItem(list.item(row));
  // Measured again because scrolling moves the row. Cutting it to the viewport keeps the click on
  // the visible part of a row that the edge crosses.
  const QRect shown = list.visualItemRect(list.item(row)) & list.viewport()->rect();
  const WindowPoint at = At(*list.viewport(), shown.center());
  if (twice) {
    QTest::mouseDClick(at.window, button, {}, at.point);
  } else {
    QTest::mouseClick(at.window, button, {}, at.point);
  }
}

void PlayStep(const QStringList& words) {
  const QString verb = words.value(0);
  QWidget& widget = Control(words.value(1));
  // A missing or non-numeric word gives 0, so steps without coordinates can still build the point
  // below and leave it unused.
  const auto number = [&](int i) { return words.value(i).toInt(); };
  const QPoint point(number(2), number(3));
  if (verb == "click") {
    const WindowPoint at = At(widget, widget.rect().center());
    QTest::mouseClick(at.window, ButtonNamed(words.value(2)), {}, at.point);
  } else if (verb == "press") {
    QTest::mousePress(At(widget, point).window, ButtonNamed(words.value(4)), {}, At(widget, point).point);
  } else if (verb == "release") {
    QTest::mouseRelease(At(widget, point).window, ButtonNamed(words.value(4)), {}, At(widget, point).point);
  } else if (verb == "move") {
    QTest::mouseMove(At(widget, point).window, At(widget, point).point);
  } else if (verb == "dclick") {
    DoubleClick(widget, words.size() > 2 ? point : widget.rect().center());
  } else if (verb == "key") {
    // Focus is given directly rather than by a click, so the step raises no mouse events of its
    // own.
    widget.setFocus();
    const auto [key, modifiers] = KeyNamed(words.value(2));
    QTest::keyClick(&widget, key, modifiers);
  } else if (verb == "row" || verb == "drow") {
    ClickRow(Control<QListWidget>(words.value(1)), number(2), ButtonNamed(words.value(3)), verb == "drow");
  } else if (verb == "drag") {
    QList<int> values;
    for (int i = 2; i < words.size(); ++i) values << number(i);
    DragThumb(Control<QSlider>(words.value(1)), values);
  } else if (verb == "channel") {
    const WindowPoint at = At(widget, PlaceOfValue(Control<QSlider>(words.value(1)), number(2)));
    QTest::mouseClick(at.window, ButtonNamed(words.value(3)), {}, at.point);
  } else {
    qFatal("unknown step %s", qPrintable(verb));
  }
  // Runs what the step posted, so the next step meets the widgets in their new state.
  Settle();
}

}  // namespace

QPoint ThumbCentre(QSlider& slider, int value) { return PlaceOfValue(slider, value); }

void Play(const QString& script) {
  // Empty parts are skipped, so a closing ';' adds no step; simplified drops the spaces around a
  // step and joins repeated ones, which would otherwise yield empty words.
  for (const QString& step : script.split(';', Qt::SkipEmptyParts)) PlayStep(step.simplified().split(' '));
}

}  // namespace kresbar_test
