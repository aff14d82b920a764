#pragma once

#include <string>
#include <utility>
#include <vector>

namespace services {

struct HttpResult {
  long status = 0;  // 0: no HTTP reply at all
  std::string body;
  std::string contentType;
};

// A real HTTP client (libcurl), as the game's own requests are.
class HttpClient {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  explicit HttpClient(std::string baseUrl, std::string caFile = {});

  HttpResult PostForm(const std::string& path, const Fields& fields) const;
  HttpResult PostMultipart(const std::string& path, const Fields& fields) const;
  HttpResult PostBody(const std::string& path, const std::string& body, const std::string& contentType) const;
  HttpResult Get(const std::string& path) const;

  static std::string Encode(const Fields& fields);

 private:
  std::string baseUrl_;
  std::string caFile_;
};

}  // namespace services
