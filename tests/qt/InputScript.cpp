#include "InputScript.h"

#include <QListWidget>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include "ProgramFixture.h"
#include "UserActions.h"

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

Qt::MouseButton QtButton(ui::TMouseButton button) {
  if (button == ui::mbRight) return Qt::RightButton;
  if (button == ui::mbMiddle) return Qt::MiddleButton;
  return Qt::LeftButton;
}

// The key Qt delivers for the model's key: a letter key is its capital letter in both.
Qt::Key QtKey(ui::Key key) {
  static const QMap<ui::Key, Qt::Key> keys{
      {ui::key::Space, Qt::Key_Space},   {ui::key::Left, Qt::Key_Left},         {ui::key::Right, Qt::Key_Right},
      {ui::key::Up, Qt::Key_Up},         {ui::key::Down, Qt::Key_Down},         {ui::key::PageUp, Qt::Key_PageUp},
      {ui::key::PageDown, Qt::Key_PageDown}, {ui::key::Home, Qt::Key_Home},     {ui::key::End, Qt::Key_End},
      {ui::key::Return, Qt::Key_Return}};
  return keys.value(key, static_cast<Qt::Key>(key));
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

// The row that shows caption: the peer writes each entry's caption as its item's text.
int RowOf(QListWidget& list, const std::string& caption) {
  const auto items = list.findItems(QString::fromStdString(caption), Qt::MatchExactly);
  if (items.isEmpty()) qFatal("%s has no entry %s", qPrintable(list.objectName()), caption.c_str());
  return list.row(items.front());
}

void PlayAction(const useractions::UserAction& action) {
  using useractions::Verb;
  if (action.verb == Verb::Resize) {
    MainWindow().resize(action.values[0], action.values[1]);
    return Settle();
  }
  QWidget& widget = Control(QString::fromStdString(action.control));
  const QPoint point = action.at ? QPoint(action.at->x, action.at->y) : widget.rect().center();
  const Qt::MouseButton button = QtButton(action.button);
  switch (action.verb) {
    case Verb::Click:
      QTest::mouseClick(At(widget, point).window, button, {}, At(widget, point).point);
      break;
    case Verb::Press:
      QTest::mousePress(At(widget, point).window, button, {}, At(widget, point).point);
      break;
    case Verb::Release:
      QTest::mouseRelease(At(widget, point).window, button, {}, At(widget, point).point);
      break;
    case Verb::Move:
      QTest::mouseMove(At(widget, point).window, At(widget, point).point);
      break;
    case Verb::DoubleClick:
      DoubleClick(widget, point);
      break;
    case Verb::Key:
      widget.setFocus();
      QTest::keyClick(&widget, QtKey(action.key.key), action.key.ctrl ? Qt::ControlModifier : Qt::NoModifier);
      break;
    case Verb::Row:
    case Verb::DoubleRow:
      ClickRow(Control<QListWidget>(QString::fromStdString(action.control)), action.values.front(), button,
               action.verb == Verb::DoubleRow);
      break;
    case Verb::Select: {
      auto& list = Control<QListWidget>(QString::fromStdString(action.control));
      ClickRow(list, RowOf(list, action.caption), button, false);
      break;
    }
    case Verb::Slide: {
      auto& slider = Control<QSlider>(QString::fromStdString(action.control));
      DragThumb(slider, {slider.value(), action.values.front()});
      break;
    }
    case Verb::Resize:
      break;
    case Verb::Drag:
      DragThumb(Control<QSlider>(QString::fromStdString(action.control)), QList<int>(action.values.begin(), action.values.end()));
      break;
    case Verb::Channel: {
      const QPoint place = PlaceOfValue(Control<QSlider>(QString::fromStdString(action.control)), action.values.front());
      QTest::mouseClick(At(widget, place).window, button, {}, At(widget, place).point);
      break;
    }
  }
  Settle();
}

}  // namespace

QPoint ThumbCentre(QSlider& slider, int value) { return PlaceOfValue(slider, value); }

void Play(const QString& script) {
  std::vector<useractions::UserAction> actions;
  try {
    actions = useractions::ParseUserActions(script.toStdString());
  } catch (const useractions::ActionError& error) {
    qFatal("%s", error.what());
  }
  for (const auto& action : actions) PlayAction(action);
}

}  // namespace kresbar_test
