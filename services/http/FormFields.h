#pragma once

#include <map>
#include <optional>
#include <string>

namespace services {

// The fields of one form post. A field sent twice is ambiguous, so it reads as
// absent rather than letting either copy win.
class FormFields {
 public:
  void Add(const std::string& name, const std::string& value);
  std::optional<std::string> Single(const std::string& name) const;

 private:
  std::multimap<std::string, std::string> fields_;
};

}  // namespace services
