/*
 * Keeps repeated names side by side in a multimap, so that Single can count them.
 */
#include "services/http/FormFields.h"

namespace services {

void FormFields::Add(const std::string& name, const std::string& value) { fields_.emplace(name, value); }

std::optional<std::string> FormFields::Single(const std::string& name) const {
  if (fields_.count(name) != 1) return std::nullopt;
  return fields_.find(name)->second;
}

}  // namespace services
