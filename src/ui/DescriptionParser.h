#pragma once
// The window description as text: a tree of objects, each with its properties in stored order.
//
//   object Name: TClass
//     Property = value          integer (-15, $1F), 'string' (#number escapes, + joins
//     Font.Style = [fsBold]     parts), identifier (True, clNone, handler name) or set
//     object Child: TClass ... end
//   end
//
// Parsing knows no classes and no properties; the reader gives the names their meaning.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/PropertyTable.h"

namespace ui::description {

// A property as written: its value already in the form the class's setter takes
// (PropertyTable.h), and its words for messages.
struct Property {
  std::string name;  // may be dotted: Font.Name
  PropertyValue value;
  std::string word;  // the value as written
  int line = 0;
};

struct Object {
  std::string name;
  std::string className;
  int line = 0;
  std::vector<Property> properties;
  std::vector<Object> children;
};

// Throws EDescriptionError naming sourceName, the line and the offending word.
Object Parse(std::string_view text, std::string_view sourceName);

}  // namespace ui::description
