/*
 * Logs what the form's controls raise by replacing each handler that is set with a closure that
 * writes one text entry and then calls the handler it replaced. The constructor does the wrapping,
 * the closures call Record, and Take hands over the entries and empties the list. The closures
 * hold a reference to the recorder, so it has to outlive the last event the form raises.
 */
#include "EventRecorder.h"

#include "graphics/Color.h"

namespace kresbar_test {
namespace {

QString ColorName(ui::TColor color) {
  for (const graphics::NamedColor& entry : graphics::StandardColors()) {
    if (entry.value == color) return QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
  }
  return QString::number(color);
}

QString ButtonName(ui::TMouseButton button) {
  // Indexed by the button's enum value, so the order has to follow TMouseButton's.
  static const char* const names[] = {"left", "right", "middle", "extra1", "extra2"};
  return names[button];
}

// What a click or change handler reads from its sender.
QString ValueOf(const ui::TObject* sender) {
  if (auto* slider = dynamic_cast<const ui::TTrackBar*>(sender)) return "=" + QString::number(slider->Position());
  if (auto* list = dynamic_cast<const ui::TColorListBox*>(sender)) return "=" + ColorName(list->Selected());
  return {};
}

void WrapNotify(ui::TNotifyEvent& event, EventRecorder& recorder, const QString& name) {
  // An event without a handler stays empty, so the trace shows only what the program handles.
  if (!event) return;
  event = [bound = event, &recorder, name](ui::TObject* sender) {
    // Recorded before the handler runs: the value is the one the handler finds, and events it
    // raises itself come later in the list. A slider at 5 gives "TrackBar1.OnChange=5".
    recorder.Record(sender, name + ValueOf(sender));
    bound(sender);
  };
}

void WrapMouse(ui::TMouseEvent& event, EventRecorder& recorder, const QString& name) {
  if (!event) return;
  event = [bound = event, &recorder, name](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x,
                                           int y) {
    // The first arg call fills %1 and %2 together; x and y then take %3 and %4, as in
    // "OnMouseDown(left,10,20)".
    recorder.Record(sender, QString("%1(%2,%3,%4)").arg(name, ButtonName(button)).arg(x).arg(y));
    bound(sender, button, shift, x, y);
  };
}

void WrapMove(ui::TMouseMoveEvent& event, EventRecorder& recorder) {
  if (!event) return;
  event = [bound = event, &recorder](ui::TObject* sender, ui::TShiftState shift, int x, int y) {
    recorder.Record(sender, QString("OnMouseMove(%1,%2)").arg(x).arg(y));
    bound(sender, shift, x, y);
  };
}

}  // namespace

EventRecorder::EventRecorder(platno::TPelunkaKresli& form) {
  for (ui::TControl* control : form.Controls()) {
    WrapNotify(control->OnClick, *this, "OnClick");
    WrapMouse(control->OnMouseDown, *this, "OnMouseDown");
    WrapMove(control->OnMouseMove, *this);
    WrapMouse(control->OnMouseUp, *this, "OnMouseUp");
    if (auto* slider = dynamic_cast<ui::TTrackBar*>(control)) WrapNotify(slider->OnChange, *this, "OnChange");
  }
}

void EventRecorder::Record(const ui::TObject* sender, const QString& event) {
  const auto* component = dynamic_cast<const ui::TComponent*>(sender);
  events_ << (component ? QString::fromStdString(component->Name()) : QString("?")) + "." + event;
}

QStringList EventRecorder::Take(bool withImageMoves) {
  QStringList taken;
  for (const QString& e : events_) {
    if (withImageMoves || !e.startsWith("Image1.OnMouseMove")) taken << e;
  }
  events_.clear();
  return taken;
}

}  // namespace kresbar_test
