#pragma once

#include "services/app/ServiceApp.h"
#include "services/http/HttpServerOptions.h"
#include "services/store/StoreFactory.h"

#include <string>
#include <utility>
#include <vector>

namespace services {

// Everything tramble-services can be told on its command line.
struct ServiceSettings {
  HttpServerOptions http;
  StoreOptions store;
  AppOptions app;
  std::string offersFile;
  std::string publicUrl;  // empty: derived from the bound address
  bool allowPlainHttp = false;
  bool help = false;
  std::vector<std::pair<std::string, std::string>> addPictures;  // name, file

  // Fills `error` and returns false for an unknown option, a malformed value,
  // or a public address offered without TLS.
  bool Parse(const std::vector<std::string>& args, std::string& error);
  std::string BaseUrl(int boundPort) const;

  static std::string Usage();
  static bool IsLoopback(const std::string& host);
};

}  // namespace services
