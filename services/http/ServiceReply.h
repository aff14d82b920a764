/*
 * Holds one reply as plain data; Text sets only status and body, so the plain-text type and
 * no-store caching stay.
 */
#pragma once

#include <string>

namespace services {

struct ServiceReply {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::string cacheControl = "no-store";

  static ServiceReply Text(int status, std::string body) {
    ServiceReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
  }
};

}  // namespace services
