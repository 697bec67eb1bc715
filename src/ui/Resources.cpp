/*
 * Holds one replaceable source of resources for the program; while none is installed, reads give
 * nullopt.
 */
#include "ui/Resources.h"

namespace ui {

namespace {

ResourceSource& Source() {
  static ResourceSource source;
  return source;
}

}  // namespace

void SetResourceSource(ResourceSource source) { Source() = std::move(source); }

std::optional<std::string> ReadResource(std::string_view name) {
  if (!Source()) return std::nullopt;
  return Source()(name);
}

}  // namespace ui
