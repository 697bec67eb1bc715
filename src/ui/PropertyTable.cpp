/*
 * Finds a property's setter in a class's own table first, then along the chain of base tables, so
 * an own entry hides a base's of the same name.
 */
#include "ui/PropertyTable.h"

namespace ui {

PropertyTable::PropertyTable(const PropertyTable* base,
                             std::initializer_list<std::pair<const std::string, PropertySetter>> own)
    : base_(base), own_(own) {}

const PropertySetter* PropertyTable::Find(std::string_view name) const {
  auto it = own_.find(name);
  if (it != own_.end()) return &it->second;
  return base_ ? base_->Find(name) : nullptr;
}

}  // namespace ui
