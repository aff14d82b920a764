#include "services/http/HttpServer.h"

#include "services/app/ServiceApp.h"
#include "services/core/Log.h"

#include <httplib.h>

#include <sys/socket.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace services {
namespace {

void Write(const ServiceReply& reply, httplib::Response& response) {
  response.status = reply.status;
  response.set_content(reply.body, reply.contentType.c_str());
  response.set_header("Cache-Control", reply.cacheControl);
  response.set_header("X-Content-Type-Options", "nosniff");
}

ServiceRequest Translate(const httplib::Request& request) {
  ServiceRequest out;
  out.method = request.method;
  out.path = request.path;
  out.client = request.remote_addr;
  for (const auto& [name, value] : request.params) out.fields.Add(name, value);
  // Multipart forms are accepted too; the library files every part, plain
  // fields included, under `files`.
  for (const auto& [name, part] : request.files) out.fields.Add(name, part.content);
  return out;
}

std::string ReasonFor(int status) {
  switch (status) {
    case 413: return "too large";
    case 414: return "address too long";
    case 400: return "malformed";
    default: return "refused";
  }
}

// The library listens with a backlog of five, so a burst of new clients gets
// SYNs dropped and waits a second for the retry. Linux lets a listening socket
// be given a new backlog, and this is the only way to reach the socket.
template <class Base>
class WideBacklog final : public Base {
 public:
  using Base::Base;
  void Widen() { ::listen(this->svr_sock_, 1024); }
};

struct MadeServer {
  std::unique_ptr<httplib::Server> server;
  std::function<void()> widenBacklog;
};

template <class Server, class... Args>
MadeServer Make(Args&&... args) {
  auto server = std::make_unique<WideBacklog<Server>>(std::forward<Args>(args)...);
  auto* raw = server.get();
  return {std::move(server), [raw] { raw->Widen(); }};
}

MadeServer MakeServer(const HttpServerOptions& options) {
  if (options.certFile.empty() != options.keyFile.empty())
    throw std::runtime_error("TLS needs both a certificate and a key");
  if (options.certFile.empty()) return Make<httplib::Server>();
  auto made = Make<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
  if (!made.server->is_valid())
    throw std::runtime_error("cannot load the TLS certificate " + options.certFile + " and key " + options.keyFile);
  return made;
}

}  // namespace

struct HttpServer::Impl {
  ServiceApp& app;
  HttpServerOptions options;
  std::unique_ptr<httplib::Server> server;
  std::function<void()> widenBacklog;
  std::atomic<bool> runStarted{false};
  std::atomic<bool> runFinished{false};
  std::atomic<bool> stopRequested{false};

  Impl(ServiceApp& app, const HttpServerOptions& options, MadeServer made)
      : app(app), options(options), server(std::move(made.server)), widenBacklog(std::move(made.widenBacklog)) {}
};

HttpServer::HttpServer(ServiceApp& app, const HttpServerOptions& options)
    : impl_(std::make_unique<Impl>(app, options, MakeServer(options))) {
  httplib::Server& server = *impl_->server;
  int threads = std::max(1, options.threads);
  server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  server.set_payload_max_length(options.maxBody);
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  server.set_keep_alive_timeout(2);
  server.set_keep_alive_max_count(100000);
  server.set_tcp_nodelay(true);

  server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    auto refusal = impl_->app.Admit(request.remote_addr, request.path);
    if (!refusal) return httplib::Server::HandlerResponse::Unhandled;
    Write(*refusal, response);
    return httplib::Server::HandlerResponse::Handled;
  });
  auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    Write(impl_->app.Handle(Translate(request)), response);
  };
  for (auto add : {&httplib::Server::Get, &httplib::Server::Post, &httplib::Server::Put, &httplib::Server::Delete,
                   &httplib::Server::Patch})
    (server.*add)(".*", handle);
  // Failures the library answers itself (oversized or malformed requests) get
  // the route's own refusal body instead of an empty reply.
  server.set_error_handler(
      httplib::Server::HandlerWithResponse([](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        Write(ServiceApp::Refusal(request.path, response.status, ReasonFor(response.status)), response);
        return httplib::Server::HandlerResponse::Handled;
      }));
  server.set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr) {
    Log::Line("internal error on " + request.path);
    Write(ServiceApp::Refusal(request.path, 500, "internal error"), response);
  });
}

HttpServer::~HttpServer() = default;

int HttpServer::Bind() {
  auto& server = *impl_->server;
  const auto& options = impl_->options;
  int port = options.port;
  bool bound = port == 0 ? (port = server.bind_to_any_port(options.host)) > 0 : server.bind_to_port(options.host, port);
  if (!bound) throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
  impl_->widenBacklog();
  return port;
}

void HttpServer::Run() {
  impl_->runStarted = true;
  if (!impl_->stopRequested) impl_->server->listen_after_bind();
  impl_->runFinished = true;
}

void HttpServer::Stop() {
  impl_->stopRequested = true;
  if (!impl_->runStarted) return;  // Run will see the request and not start
  // The library ignores a stop that comes before its loop is running, so wait
  // for the loop (or for Run to have returned on its own).
  while (!impl_->runFinished) {
    if (impl_->server->is_running()) {
      impl_->server->stop();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool HttpServer::IsTls() const { return !impl_->options.certFile.empty(); }

}  // namespace services
