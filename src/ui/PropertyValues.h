#pragma once
// Conversions from a description's values to the types of the properties. Each throws
// EPropertyError naming the value when it does not fit.
#include <string>

#include "ui/Font.h"
#include "ui/PropertyTable.h"
#include "ui/Published.h"

namespace ui {

class TForm;

int AsInt(const PropertyValue& v);
bool AsBool(const PropertyValue& v);
std::string AsString(const PropertyValue& v);
TColor AsColor(const PropertyValue& v);
TFontStyles AsFontStyles(const PropertyValue& v);

// The handler of that name in root's published methods, which must have the shape E.
const ui::Method& FindHandler(const PropertyValue& v, TForm& root);
[[noreturn]] void ThrowWrongHandlerShape(const PropertyValue& v);
template <class E>
E AsHandler(const PropertyValue& v, TForm& root) {
  const ui::Method& m = FindHandler(v, root);
  if (const E* handler = std::get_if<E>(&m)) return *handler;
  ThrowWrongHandlerShape(v);
}

}  // namespace ui
