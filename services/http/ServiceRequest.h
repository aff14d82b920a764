#pragma once

#include "services/http/FormFields.h"

#include <string>

namespace services {

// A request as the handlers see it, free of the HTTP library's types.
struct ServiceRequest {
  std::string method;
  std::string path;
  std::string client;  // remote address; the rate limit's key
  FormFields fields;
};

}  // namespace services
