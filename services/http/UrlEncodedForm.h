#pragma once

#include "services/http/FormFields.h"

#include <string_view>

namespace services {

// The fields of an application/x-www-form-urlencoded text ("a=1&b=x%20y").
// A stray or incomplete percent escape makes the whole form malformed, so a
// field never reads as something its sender did not write.
class UrlEncodedForm {
 public:
  static bool Parse(std::string_view text, FormFields& fields);
  // `+` is a space; false on a bad escape.
  static bool Decode(std::string_view text, std::string& out);
};

}  // namespace services
