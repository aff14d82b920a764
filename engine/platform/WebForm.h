#pragma once
// The fields of a form POST, in the order they were added, sent as
// application/x-www-form-urlencoded UTF-8.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::platform {

class WebForm {
 public:
  WebForm& add(std::string_view name, std::string_view value);
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  // "name=value&..." with every byte outside A-Z a-z 0-9 - . _ ~ as %XX.
  std::string encode() const;
  static std::string percentEncode(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine::platform
