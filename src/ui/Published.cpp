/*
 * Resolves published names: a field's stored setter is handed the component and its refusal
 * becomes WrongClass, while an unknown method name gives null.
 */
#include "ui/Published.h"

namespace ui {

FieldResult Published::SetField(std::string_view name, TComponent* component) const {
  auto it = fields_.find(name);
  if (it == fields_.end()) return FieldResult::NoSuchField;
  return it->second(component) ? FieldResult::Set : FieldResult::WrongClass;
}

const ui::Method* Published::FindMethod(std::string_view name) const {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

}  // namespace ui
