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

namespace ui::description {

struct Value {
  enum class Kind { Integer, String, Identifier, Set };
  Kind kind = Kind::Integer;
  std::int64_t integer = 0;         // Kind::Integer
  std::string text;                 // Kind::String (UTF-8) and Kind::Identifier
  std::vector<std::string> items;   // Kind::Set
  std::string word;                 // the value as written, for messages
};

struct Property {
  std::string name;  // may be dotted: Font.Name
  Value value;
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
