#pragma once
// The properties a description may set, by name, for each class.
//
// The reader parses a value into a PropertyValue and calls the class's setter, found with
// component.Properties().Find("Font.Name"). Setters convert the value themselves:
//   integers      Left, Top, Width, Height, TabOrder, GroupIndex, Min, Max, Position, ...
//   strings       Caption, Font.Name
//   identifiers   True / False for switches; colour names (clNone, clMaroon) or integers
//                 for colours; handler names for events (OnClick = Button1Click), looked up
//                 in root.PublishedNames()
//   sets          Font.Style = [fsBold, fsItalic]
// A value that does not fit throws EPropertyError, whose text names the value; the reader
// adds the file and line.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ui {

class TComponent;
class TForm;

struct Identifier {
  std::string name;
};
struct IdentifierSet {
  std::vector<std::string> names;
};
using PropertyValue = std::variant<std::int64_t, std::string, Identifier, IdentifierSet>;

// Sets one property of target; root is the form whose description is being read.
using PropertySetter = std::function<void(TComponent& target, const PropertyValue& value, TForm& root)>;

class PropertyTable {
 public:
  // The table of a class: its own properties, then those of its base class's table.
  PropertyTable(const PropertyTable* base, std::initializer_list<std::pair<const std::string, PropertySetter>> own);
  // nullptr when neither this class nor a base class has the property.
  const PropertySetter* Find(std::string_view name) const;

 private:
  const PropertyTable* base_;
  std::map<std::string, PropertySetter, std::less<>> own_;
};

}  // namespace ui
