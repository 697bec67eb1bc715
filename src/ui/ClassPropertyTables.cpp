// The names by which a description sets the properties of each class, and how.
#include "PropertyValues.h"
#include "ui/ColorListBox.h"
#include "ui/Form.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"
#include "ui/TrackBar.h"

namespace ui {

namespace {

// A setter for class C from f(C&, const PropertyValue&, TForm& root).
template <class C, class F>
PropertySetter On(F f) {
  // The cast is unchecked, so a setter may only run on a target of class C or of a class derived
  // from it. That holds as long as a setter is found through the target's own Properties(). f is
  // captured by value because the setter is stored in a static table and outlives the call to On.
  return [f](TComponent& target, const PropertyValue& v, TForm& root) { f(static_cast<C&>(target), v, root); };
}

// Makes a setter for one member of the font. It copies the control's font, changes the one member
// and sets the whole font back, so the members set by earlier entries stay as they were.
template <class F>
PropertySetter FontPart(F change) {
  return On<TControl>([change](TControl& c, const PropertyValue& v, TForm&) {
    TFont font = c.Font();
    change(font, v);
    // SetFont also clears parentFont_, so one Font entry is enough to stop the control following
    // its parent's font. A ParentFont = True stored after the Font entries turns that back on.
    c.SetFont(font);
  });
}

}  // namespace

// The end of the chain of tables: it has no base table and adds no names of its own.
const PropertyTable& TComponent::Properties() const {
  static const PropertyTable table(nullptr, {});
  return table;
}

// The order in the description matters where entries share state. Color clears parentColor_, so
// ParentColor = True followed by a Color ends with the control's own colour, while the reverse
// order ends with the parent's.
const PropertyTable& TControl::Properties() const {
  // Built on the first call and kept until the program ends, so its address stays good for the
  // tables that link to it. Asking for the base table inside the initializer makes sure that one
  // is built first and destroyed later.
  static const PropertyTable table(
      &TComponent::Properties(),
      {
          {"Left", On<TControl>([](TControl& c, const PropertyValue& v, TForm&) { c.SetLeft(AsInt(v)); })},
          {"Top", On<TControl>([](TControl& c, const PropertyValue& v, TForm&) { c.SetTop(AsInt(v)); })},
          {"Width", On<TControl>([](TControl& c, const PropertyValue& v, TForm&) { c.SetWidth(AsInt(v)); })},
          {"Height", On<TControl>([](TControl& c, const PropertyValue& v, TForm&) { c.SetHeight(AsInt(v)); })},
          {"Caption", On<TControl>([](TControl& c, const PropertyValue& v, TForm&) { c.SetCaption(AsString(v)); })},
          {"Color", On<TControl>([](TControl& c, const PropertyValue& v, TForm&) { c.SetColor(AsColor(v)); })},
          {"ParentColor",
           On<TControl>([](TControl& c, const PropertyValue& v, TForm&) { c.SetParentColor(AsBool(v)); })},
          {"ParentFont", On<TControl>([](TControl& c, const PropertyValue& v, TForm&) { c.SetParentFont(AsBool(v)); })},
          {"Visible", On<TControl>([](TControl& c, const PropertyValue& v, TForm&) { c.SetVisible(AsBool(v)); })},
          {"Font.Name", FontPart([](TFont& f, const PropertyValue& v) { f.Name = AsString(v); })},
          {"Font.Height", FontPart([](TFont& f, const PropertyValue& v) { f.Height = AsInt(v); })},
          {"Font.Style", FontPart([](TFont& f, const PropertyValue& v) { f.Style = AsFontStyles(v); })},
          {"Font.Color", FontPart([](TFont& f, const PropertyValue& v) { f.Color = AsColor(v); })},
          {"OnClick", On<TControl>([](TControl& c, const PropertyValue& v, TForm& root) {
             // root is the form being read, whatever the target is, so a control nested several
             // levels deep still has its handler name resolved against the form and not against
             // its parent.
             c.OnClick = AsHandler<TNotifyEvent>(v, root);
           })},
          {"OnMouseDown", On<TControl>([](TControl& c, const PropertyValue& v, TForm& root) {
             // The template argument must be the event's own type. OnMouseDown and OnMouseUp share
             // one type, while OnMouseMove has another.
             c.OnMouseDown = AsHandler<TMouseEvent>(v, root);
           })},
          {"OnMouseMove", On<TControl>([](TControl& c, const PropertyValue& v, TForm& root) {
             c.OnMouseMove = AsHandler<TMouseMoveEvent>(v, root);
           })},
          {"OnMouseUp", On<TControl>([](TControl& c, const PropertyValue& v, TForm& root) {
             c.OnMouseUp = AsHandler<TMouseEvent>(v, root);
           })},
      });
  return table;
}

// Properties are applied after the constructor has run, so a TabStop entry overrides a default
// such as the one TColorListBox sets for itself.
const PropertyTable& TWinControl::Properties() const {
  static const PropertyTable table(
      &TControl::Properties(),
      {
          {"TabOrder", On<TWinControl>([](TWinControl& c, const PropertyValue& v, TForm&) { c.SetTabOrder(AsInt(v)); })},
          {"TabStop", On<TWinControl>([](TWinControl& c, const PropertyValue& v, TForm&) { c.SetTabStop(AsBool(v)); })},
      });
  return table;
}

// For these entries f and root are the same object, since the form is both the target and the
// root. The reader applies them before it creates the first child, so the client size is set by
// the time controls are placed.
const PropertyTable& TForm::Properties() const {
  static const PropertyTable table(
      &TWinControl::Properties(),
      {
          {"ClientWidth", On<TForm>([](TForm& f, const PropertyValue& v, TForm&) { f.SetClientWidth(AsInt(v)); })},
          {"ClientHeight", On<TForm>([](TForm& f, const PropertyValue& v, TForm&) { f.SetClientHeight(AsInt(v)); })},
          {"OnCreate", On<TForm>([](TForm& f, const PropertyValue& v, TForm& root) {
             f.OnCreate = AsHandler<TNotifyEvent>(v, root);
           })},
      });
  return table;
}

// Links straight to TControl's table and not to TWinControl's, so TabOrder and TabStop are not
// among the names this chain offers.
const PropertyTable& TSpeedButton::Properties() const {
  // Setters run in the order of the description, not of this table, so SetDown may be called
  // before GroupIndex has its stored value.
  static const PropertyTable table(
      &TControl::Properties(),
      {
          {"Down", On<TSpeedButton>([](TSpeedButton& b, const PropertyValue& v, TForm&) { b.SetDown(AsBool(v)); })},
          {"GroupIndex",
           On<TSpeedButton>([](TSpeedButton& b, const PropertyValue& v, TForm&) { b.SetGroupIndex(AsInt(v)); })},
          {"AllowAllUp",
           On<TSpeedButton>([](TSpeedButton& b, const PropertyValue& v, TForm&) { b.SetAllowAllUp(AsBool(v)); })},
      });
  return table;
}

// When Checked is applied the button already has its parent, but siblings stored after it do not
// exist yet.
const PropertyTable& TRadioButton::Properties() const {
  static const PropertyTable table(
      &TWinControl::Properties(),
      {
          {"Checked",
           On<TRadioButton>([](TRadioButton& b, const PropertyValue& v, TForm&) { b.SetChecked(AsBool(v)); })},
      });
  return table;
}

// An OnChange stored before Position is already bound when SetPosition runs. In the same way, a
// Position stored before Max meets the Max that the constructor left.
const PropertyTable& TTrackBar::Properties() const {
  static const PropertyTable table(
      &TWinControl::Properties(),
      {
          {"Min", On<TTrackBar>([](TTrackBar& t, const PropertyValue& v, TForm&) { t.SetMin(AsInt(v)); })},
          {"Max", On<TTrackBar>([](TTrackBar& t, const PropertyValue& v, TForm&) { t.SetMax(AsInt(v)); })},
          {"Position", On<TTrackBar>([](TTrackBar& t, const PropertyValue& v, TForm&) { t.SetPosition(AsInt(v)); })},
          {"OnChange", On<TTrackBar>([](TTrackBar& t, const PropertyValue& v, TForm& root) {
             t.OnChange = AsHandler<TNotifyEvent>(v, root);
           })},
      });
  return table;
}

// Selected takes a colour, not a row number. During loading the list may have no handle yet;
// SetSelected then only remembers the colour, and the row is looked up when the handle is created.
const PropertyTable& TColorListBox::Properties() const {
  static const PropertyTable table(
      &TWinControl::Properties(),
      {
          {"Selected",
           On<TColorListBox>([](TColorListBox& l, const PropertyValue& v, TForm&) { l.SetSelected(AsColor(v)); })},
          {"ColorRectWidth", On<TColorListBox>([](TColorListBox& l, const PropertyValue& v, TForm&) {
             l.SetColorRectWidth(AsInt(v));
           })},
          {"DefaultColorColor", On<TColorListBox>([](TColorListBox& l, const PropertyValue& v, TForm&) {
             l.SetDefaultColorColor(AsColor(v));
           })},
          {"NoneColorColor", On<TColorListBox>([](TColorListBox& l, const PropertyValue& v, TForm&) {
             l.SetNoneColorColor(AsColor(v));
           })},
          {"ItemHeight",
           On<TColorListBox>([](TColorListBox& l, const PropertyValue& v, TForm&) { l.SetItemHeight(AsInt(v)); })},
      });
  return table;
}

}  // namespace ui
