#pragma once

#include "services/http/FormFields.h"
#include "services/http/ServiceReply.h"
#include "services/http/ServiceRequest.h"

#include <cstddef>
#include <optional>
#include <string>

struct MHD_Connection;

namespace services {

class ServiceApp;

// One request on its way through the HTTP server: screened as soon as its
// head is in (before any of its body is read), its body gathered up to the
// limit, then answered. A request refused early has its connection closed
// after the reply, so an unread body is never taken for a request of its own.
class HttpExchange {
 public:
  HttpExchange(ServiceApp& app, MHD_Connection* connection, const char* path, const char* method, const char* version,
               std::size_t maxBody);

  // False when the request is refused already (the refusal is then sent).
  bool Screen();
  // False when the body grows past the limit.
  bool Take(const char* data, std::size_t size);
  // Reads what the handler needs off the connection (on the HTTP library's
  // thread); nothing when the request is refused already or malformed, whose
  // reply is then set.
  std::optional<ServiceRequest> Gather();
  // Runs the service's handler; safe on any thread, as it touches only the
  // gathered request and this exchange's reply.
  void Handle(const ServiceRequest& request);
  bool Answered() const { return reply_.has_value(); }
  // Queues the reply; false when the connection is gone.
  bool Send();
  bool SendFailure();

 private:
  std::optional<ServiceReply> Malformed() const;
  bool ReadBodyFields(FormFields& fields) const;
  std::string Header(const char* name) const;

  ServiceApp& app_;
  MHD_Connection* connection_;
  std::string path_, method_, version_, client_, body_;
  std::size_t maxBody_;
  std::optional<ServiceReply> reply_;
  bool early_ = false;
};

}  // namespace services
