/*
 * Swaps each bound handler on a form's controls for a wrapper that notes the event and then runs
 * the original handler. The constructor installs the wrappers and each of them holds a reference
 * to the trace, so the EventTrace must stay in place for as long as the form can raise events.
 * Entries gather in one list through Record, and Take hands that list over and empties it.
 */
#include "EventTrace.h"

#include "graphics/Color.h"

namespace inputrules {
namespace {

std::string ButtonName(ui::TMouseButton button) {
  // The button's value is the index, so the order here must follow TMouseButton and a button past
  // the fifth needs a new entry.
  static const char* const names[] = {"left", "right", "middle", "extra1", "extra2"};
  return names[button];
}

// What a click or change handler reads from its sender.
std::string ValueOf(const ui::TObject* sender) {
  if (auto* slider = dynamic_cast<const ui::TTrackBar*>(sender)) return "=" + std::to_string(slider->Position());
  if (auto* list = dynamic_cast<const ui::TColorListBox*>(sender)) return "=" + ColorName(list->Selected());
  return {};
}

void WrapNotify(ui::TNotifyEvent& event, EventTrace& trace, const std::string& name) {
  // An unbound event stays empty: a wrapper would make it look bound and would then throw on
  // calling the empty function.
  if (!event) return;
  event = [bound = event, &trace, name](ui::TObject* sender) {
    // Recorded before the handler runs, so events the handler itself raises come after this one
    // and the value is the one it finds on entry.
    trace.Record(sender, name + ValueOf(sender));
    bound(sender);
  };
}

void WrapMouse(ui::TMouseEvent& event, EventTrace& trace, const std::string& name) {
  if (!event) return;
  event = [bound = event, &trace, name](ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x,
                                        int y) {
    trace.Record(sender, name + "(" + ButtonName(button) + "," + std::to_string(x) + "," + std::to_string(y) + ")");
    bound(sender, button, shift, x, y);
  };
}

void WrapMove(ui::TMouseMoveEvent& event, EventTrace& trace) {
  if (!event) return;
  event = [bound = event, &trace](ui::TObject* sender, ui::TShiftState shift, int x, int y) {
    trace.Record(sender, "OnMouseMove(" + std::to_string(x) + "," + std::to_string(y) + ")");
    bound(sender, shift, x, y);
  };
}

}  // namespace

std::string ColorName(ui::TColor color) {
  for (const graphics::NamedColor& entry : graphics::StandardColors())
    if (entry.value == color) return std::string(entry.name);
  return std::to_string(color);
}

EventTrace::EventTrace(platno::TPelunkaKresli& form) {
  for (ui::TControl* control : form.Controls()) {
    WrapNotify(control->OnClick, *this, "OnClick");
    WrapMouse(control->OnMouseDown, *this, "OnMouseDown");
    WrapMove(control->OnMouseMove, *this);
    WrapMouse(control->OnMouseUp, *this, "OnMouseUp");
    if (auto* slider = dynamic_cast<ui::TTrackBar*>(control)) WrapNotify(slider->OnChange, *this, "OnChange");
  }
}

void EventTrace::Record(const ui::TObject* sender, const std::string& event) {
  const auto* component = dynamic_cast<const ui::TComponent*>(sender);
  events_.push_back((component ? component->Name() : std::string("?")) + "." + event);
}

std::vector<std::string> EventTrace::Take(bool withImageMoves) {
  std::vector<std::string> taken;
  // rfind from position 0 is a prefix test: "Image1.OnMouseMove(11,20)" is left out,
  // "Image1.OnMouseDown(left,10,20)" stays. Moves left out are discarded by the clear below, not
  // kept for a later call.
  for (const std::string& e : events_)
    if (withImageMoves || e.rfind("Image1.OnMouseMove", 0) != 0) taken.push_back(e);
  events_.clear();
  return taken;
}

}  // namespace inputrules
