// What the description reader relies on: control classes by name, properties by name with
// their value conversions, and the form's published fields and handlers.
#include <gtest/gtest.h>

#include "Recording.h"
#include "ui/ClassRegistry.h"
#include "ui/Controls.h"
#include "ui/Exceptions.h"
#include "ui/Form.h"
#include "ui/PropertyTable.h"
#include "ui/Resources.h"

namespace {

using ui::Identifier;
using ui::IdentifierSet;
using ui::PropertyValue;

// Exercises the lookups by name one at a time, with no description text in between. A class name
// gives a control, a property name gives a setter from the control's table, and a published name
// leads to a field or handler of the form. SketchForm supplies those published names and logs its
// handlers in calls. A setter takes the form along with the control and the value, because an
// event property holds only a handler's name and the form is where it is found.
class SketchForm : public ui::TForm {
 public:
  SketchForm() : TForm(nullptr) {}
  std::string_view ClassName() const override { return "TSketchForm"; }

  ui::TButton* zmaz = nullptr;
  ui::TImage* Image1 = nullptr;
  std::vector<std::string> calls;

  void zmazClick(ui::TObject*) { calls.push_back("zmazClick"); }
  void Image1MouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
    calls.push_back("Image1MouseDown " + std::to_string(x) + "," + std::to_string(y));
  }

 protected:
  void Publish(ui::Published& p) override {
    p.Field("zmaz", zmaz);
    p.Field("Image1", Image1);
    p.Method("zmazClick", this, &SketchForm::zmazClick);
    p.Method("Image1MouseDown", this, &SketchForm::Image1MouseDown);
  }
};

void Set(ui::TComponent& target, std::string_view property, PropertyValue value, ui::TForm& root) {
  const ui::PropertySetter* setter = target.Properties().Find(property);
  // Leaves Set before a null setter could be called, but only Set: the calling test goes on with
  // its next line.
  ASSERT_NE(setter, nullptr) << property;
  (*setter)(target, value, root);
}

TEST(ClassRegistry, EveryControlClassByItsName) {
  ui::TForm form(nullptr);
  for (const char* name :
       {"TButton", "TColorListBox", "TImage", "TLabel", "TRadioButton", "TSpeedButton", "TTrackBar"}) {
    ui::TControl* c = ui::CreateControl(name, &form);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->ClassName(), name);
    EXPECT_EQ(c->Owner(), &form);
  }
  // An unknown class gives null and no exception. TForm gives null as well, although it is a class
  // of this library.
  EXPECT_EQ(ui::CreateControl("TEdit", &form), nullptr);
  EXPECT_EQ(ui::CreateControl("TForm", &form), nullptr);
}

TEST(Properties, FormSettingsOfTheDescription) {
  SketchForm form;
  Set(form, "ClientWidth", std::int64_t{924}, form);
  Set(form, "Color", std::int64_t{16564913}, form);
  // The three Font settings each change one part of the same font, so the whole font is compared
  // below; its colour was not set and stays clDefault.
  Set(form, "Font.Name", std::string("Purisa"), form);
  Set(form, "Font.Height", std::int64_t{-15}, form);
  Set(form, "Font.Style", IdentifierSet{{"fsBold", "fsItalic"}}, form);
  EXPECT_EQ(form.ClientRect().Right, 924);
  EXPECT_EQ(form.Color(), 16564913);
  EXPECT_EQ(form.Font(), (ui::TFont{"Purisa", -15, ui::fsBold | ui::fsItalic, graphics::clDefault}));
}

TEST(Properties, ControlSettingsReachTheirClassOnly) {
  SketchForm form;
  ui::TColorListBox list(nullptr);
  Set(list, "Selected", Identifier{"clNone"}, form);
  Set(list, "ColorRectWidth", std::int64_t{30}, form);
  Set(list, "TabOrder", std::int64_t{2}, form);
  EXPECT_EQ(list.Selected(), graphics::clNone);
  EXPECT_EQ(list.ColorRectWidth(), 30);
  EXPECT_EQ(list.TabOrder(), 2);

  ui::TLabel label(nullptr);
  // Null from Find means that the class has no such property, so a caller has to test the result
  // before using it.
  EXPECT_EQ(label.Properties().Find("TabOrder"), nullptr);
  EXPECT_EQ(label.Properties().Find("Checked"), nullptr);
  EXPECT_NE(ui::TRadioButton(nullptr).Properties().Find("Checked"), nullptr);
}

TEST(Properties, EventsBindToTheFormsHandlersByName) {
  SketchForm form;
  ui::TButton button(nullptr);
  ui::TImage image(nullptr);
  Set(button, "OnClick", Identifier{"zmazClick"}, form);
  Set(image, "OnMouseDown", Identifier{"Image1MouseDown"}, form);
  button.UserClick();
  // The 0 is the shift state, and 7 and -2 are the position; a negative coordinate reaches the
  // handler unchanged.
  image.UserMouseDown(ui::mbLeft, 0, 7, -2);
  EXPECT_EQ(form.calls, (std::vector<std::string>{"zmazClick", "Image1MouseDown 7,-2"}));
}

struct BadValue {
  const char* name;
  const char* property;
  PropertyValue value;
  const char* word;  // the message names it
};

// GoogleTest picks this overload up to print the parameter by its name.
void PrintTo(const BadValue& c, std::ostream* os) { *os << c.name; }

class UnfitValues : public testing::TestWithParam<BadValue> {};

TEST_P(UnfitValues, AreRefusedNamingTheValue) {
  SketchForm form;
  ui::TSpeedButton button(nullptr);
  const auto& bad = GetParam();
  // Only an EPropertyError with the offending word in its text passes. A setter that returns
  // normally runs into FAIL, and an exception of another type is not caught here and fails the
  // test too.
  try {
    (*button.Properties().Find(bad.property))(button, bad.value, form);
    FAIL() << "accepted";
  } catch (const ui::EPropertyError& e) {
    EXPECT_NE(std::string(e.what()).find(bad.word), std::string::npos) << e.what();
  }
}

// Some rows are only partly wrong. Image1MouseDown is published, but takes five parameters where
// OnClick passes one. Of the two font styles fsBold is valid, and the message must still name
// fsShadow. The shifted value is 1099511627776, well above the 32-bit maximum of 2147483647.
const BadValue kBadValues[] = {
    {"UnknownHandler", "OnClick", Identifier{"gumaClick"}, "gumaClick"},
    {"HandlerOfAnotherShape", "OnClick", Identifier{"Image1MouseDown"}, "Image1MouseDown"},
    {"StringForAnInteger", "Left", std::string("six"), "six"},
    {"IntegerBeyond32Bits", "Left", std::int64_t{1} << 40, "1099511627776"},
    {"NotASwitch", "Down", Identifier{"Yes"}, "Yes"},
    {"UnknownColour", "Color", Identifier{"clPink"}, "clPink"},
    {"UnknownFontStyle", "Font.Style", IdentifierSet{{"fsBold", "fsShadow"}}, "fsShadow"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnfitValues, testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PublishedFields, FilledOnlyWithAControlOfTheirClass) {
  SketchForm form;
  // Both controls belong to the form, which frees them; the published fields only point at them.
  auto* button = new ui::TButton(&form);
  auto* image = new ui::TImage(&form);
  const ui::Published& names = form.PublishedNames();
  // The field is a TButton pointer, so an image must be turned away and the field left null;
  // storing it would give a pointer of the wrong type.
  EXPECT_EQ(names.SetField("zmaz", image), ui::FieldResult::WrongClass);
  EXPECT_EQ(form.zmaz, nullptr);
  EXPECT_EQ(names.SetField("zmaz", button), ui::FieldResult::Set);
  EXPECT_EQ(form.zmaz, button);
  EXPECT_EQ(names.SetField("guma", button), ui::FieldResult::NoSuchField);
}

TEST(Resources, LookedUpThroughTheRegisteredSource) {
  ui::SetResourceSource([](std::string_view name) -> std::optional<std::string> {
    if (name == "TPELUNKAKRESLI") return std::string("object PelunkaKresli: TPelunkaKresli\nend\n");
    return std::nullopt;
  });
  EXPECT_EQ(ui::ReadResource("TPELUNKAKRESLI").value().substr(0, 6), "object");
  EXPECT_FALSE(ui::ReadResource("MAINICON").has_value());
  // The source is global, so it is removed before the test ends. With an empty function in place,
  // the name found a moment ago reads as absent.
  ui::SetResourceSource({});
  EXPECT_FALSE(ui::ReadResource("TPELUNKAKRESLI").has_value());
}

}  // namespace
