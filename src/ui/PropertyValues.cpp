#include "PropertyValues.h"

#include <limits>

#include "graphics/Color.h"
#include "text/AsciiCase.h"
#include "text/QuotedWord.h"
#include "ui/Exceptions.h"
#include "ui/Form.h"

namespace ui {

namespace {

// Writes a value for an error message; a set of two names reads [fsBold, fsItalic].
std::string Describe(const PropertyValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (const auto* s = std::get_if<std::string>(&v)) return text::QuotedWord(*s);
  if (const auto* id = std::get_if<Identifier>(&v)) return id->name;
  std::string text = "[";
  // The text starts as one bracket, so a length above 1 means a name is already there and a comma
  // is due.
  for (const auto& name : std::get<IdentifierSet>(v).names) text += (text.size() > 1 ? ", " : "") + name;
  return text + "]";
}

[[noreturn]] void Unfit(const PropertyValue& v, const char* expected) {
  throw EPropertyError(Describe(v) + ": " + expected + " expected");
}

TFontStyles FontStyle(const std::string& name, const PropertyValue& v) {
  static constexpr std::pair<std::string_view, TFontStyles> kStyles[] = {
      {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
  for (const auto& [word, style] : kStyles)
    if (text::EqualIgnoringAsciiCase(word, name)) return style;
  throw EPropertyError(name + " in " + Describe(v) + ": a font style expected");
}

}  // namespace

int AsInt(const PropertyValue& v) {
  const auto* i = std::get_if<std::int64_t>(&v);
  // The range is checked before the cast, so 2147483648 is refused instead of wrapping to a
  // negative int.
  if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) Unfit(v, "an integer");
  return static_cast<int>(*i);
}

bool AsBool(const PropertyValue& v) {
  const auto* id = std::get_if<Identifier>(&v);
  if (id && text::EqualIgnoringAsciiCase(id->name, "True")) return true;
  if (id && text::EqualIgnoringAsciiCase(id->name, "False")) return false;
  Unfit(v, "True or False");
}

std::string AsString(const PropertyValue& v) {
  const auto* s = std::get_if<std::string>(&v);
  if (!s) Unfit(v, "a string");
  return *s;
}

TColor AsColor(const PropertyValue& v) {
  // Stored colours are 32-bit patterns; system colours may come as large positive numbers.
  if (const auto* i = std::get_if<std::int64_t>(&v); i && *i >= std::numeric_limits<std::int32_t>::min() &&
                                                      *i <= std::numeric_limits<std::uint32_t>::max())
    return static_cast<TColor>(static_cast<std::uint32_t>(*i));
  if (const auto* id = std::get_if<Identifier>(&v))
    if (auto color = graphics::IdentToColor(id->name)) return *color;
  Unfit(v, "a colour");
}

TFontStyles AsFontStyles(const PropertyValue& v) {
  const auto* set = std::get_if<IdentifierSet>(&v);
  if (!set) Unfit(v, "a set of font styles");
  // An empty set is valid and yields 0, no styles; a repeated name changes nothing.
  TFontStyles styles = 0;
  for (const auto& name : set->names) styles |= FontStyle(name, v);
  return styles;
}

// Returns a reference into root's published names, not a copy. The shape is still unchecked here:
// AsHandler tests it and calls ThrowWrongHandlerShape on a mismatch.
const ui::Method& FindHandler(const PropertyValue& v, TForm& root) {
  const auto* id = std::get_if<Identifier>(&v);
  if (!id) Unfit(v, "a handler name");
  const ui::Method* m = root.PublishedNames().FindMethod(id->name);
  if (!m) throw EPropertyError(id->name + ": no such handler in " + std::string(root.ClassName()));
  return *m;
}

void ThrowWrongHandlerShape(const PropertyValue& v) {
  throw EPropertyError(Describe(v) + ": the handler does not fit the event");
}

}  // namespace ui
