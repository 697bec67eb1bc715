/*
 * Words the error for a form class without a stored description. The text is made before the base
 * class is constructed, so FormatMessage must work from its argument alone.
 */
#include "ui/Exceptions.h"

namespace ui {

EResNotFound::EResNotFound(std::string_view className) : std::runtime_error(FormatMessage(className)) {}

std::string EResNotFound::FormatMessage(std::string_view className) {
  return "Form resource " + std::string(className) +
         " not found. For resourceless forms CreateNew constructor must be used."
         " See the global variable RequireDerivedFormResource.";
}

}  // namespace ui
