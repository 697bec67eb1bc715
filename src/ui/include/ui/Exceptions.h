#pragma once
// Errors raised by the ui library.
#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

// The toolkit could not be brought up (no display, for instance).
class BackendError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A form class derived from TForm has no stored description while RequireDerivedFormResource
// is set. Thrown by the description reader; the text names the class.
class EResNotFound : public std::runtime_error {
 public:
  explicit EResNotFound(std::string_view className);
  static std::string FormatMessage(std::string_view className);
};

// A property value that does not fit the property (wrong kind, unknown identifier, unknown
// handler). The description reader adds the file, line and word.
class EPropertyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ui
