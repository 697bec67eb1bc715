// Reading a form's stored description into the form (FormLoading.h): the form's own
// settings, then each control in stored order, created through the class registry, stored
// in the form's field, given its settings and bound to its handlers by name.
#include "ui/DescriptionReader.h"

#include "DescriptionParser.h"
#include "ui/Application.h"
#include "ui/ClassRegistry.h"
#include "ui/Exceptions.h"
#include "ui/Form.h"
#include "ui/FormLoading.h"
#include "ui/PropertyTable.h"
#include "ui/Resources.h"

namespace ui {
namespace {

// Changes ASCII letters only, so the resource name does not depend on the locale.
std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

class FormReader {
 public:
  FormReader(TForm& form, std::string source) : form_(form), source_(std::move(source)) {}

  void Read(const description::Object& root) {
    // Compared exactly, including case, and before the form is touched.
    if (root.className != form_.ClassName()) Fail(root.line, "description of another class", root.className);
    form_.SetName(root.name);
    // The form's own properties come first, so they are in place when the children are created.
    ApplyProperties(form_, root);
    ReadChildren(form_, root);
  }

 private:
  [[noreturn]] void Fail(int line, std::string_view problem, std::string_view word) const {
    throw EDescriptionError(source_, line, problem, word);
  }

  void ReadChildren(TWinControl& parent, const description::Object& object) {
    for (const description::Object& child : object.children) ReadControl(parent, child);
  }

  void ReadControl(TWinControl& parent, const description::Object& object) {
    // The form owns each control, however deep its parent lies. A control created before a later
    // failure is therefore still deleted with the form.
    TControl* control = CreateControl(object.className, &form_);
    if (!control) Fail(object.line, "unknown class", object.className);
    control->SetName(object.name);
    // Parent and field are set before the properties, so setters run on a control that is already
    // in its place and reachable through the form.
    control->SetParent(&parent);
    StoreInField(*control, object);
    ApplyProperties(*control, object);
    if (object.children.empty()) return;
    auto* container = dynamic_cast<TWinControl*>(control);
    // Reports the line of the first child, which is what does not fit, but names the object that
    // would have to hold it. This is found out only after the object's own properties have been
    // applied.
    if (!container) Fail(object.children.front().line, "control cannot hold controls", object.name);
    ReadChildren(*container, object);
  }

  // A control without a field of its name is still created and owned by the form; a field
  // of an unrelated class is an error.
  void StoreInField(TControl& control, const description::Object& object) {
    // Only WrongClass stops the reading; other results are accepted, among them that of a name
    // without a field.
    if (form_.PublishedNames().SetField(object.name, &control) == FieldResult::WrongClass)
      Fail(object.line, "field of another class for", object.name);
  }

  void ApplyProperties(TComponent& target, const description::Object& object) {
    for (const description::Property& property : object.properties) ApplyProperty(target, property);
  }

  void ApplyProperty(TComponent& target, const description::Property& property) {
    const PropertySetter* setter = target.Properties().Find(property.name);
    if (!setter) Fail(property.line, "unknown property of " + std::string(target.ClassName()), property.name);
    try {
      (*setter)(target, property.value, form_);
    } catch (const EPropertyError& error) {
      throw EDescriptionError::WithDetail(source_, property.line, property.word,
                                          property.name + " = " + error.what());
    }
  }

  TForm& form_;
  std::string source_;
};

}  // namespace

void ReadFormDescription(TForm& form) {
  const std::string resourceName = UpperCase(form.ClassName());
  const std::optional<std::string> text = ReadResource(resourceName);
  if (!text) {
    // Without a resource the form either fails to load or stays as its constructor left it,
    // depending on this global setting.
    if (RequireDerivedFormResource) throw EResNotFound(form.ClassName());
    return;
  }
  // The whole text is parsed before Read starts, so a syntax error leaves the form unchanged. An
  // error inside Read can leave it partly filled.
  FormReader(form, resourceName).Read(description::Parse(*text, resourceName));
}

}  // namespace ui
