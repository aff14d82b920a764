#include "services/http/HttpServer.h"

#include "services/app/ServiceApp.h"
#include "services/core/Log.h"
#include "services/http/HandlerPool.h"
#include "services/http/HttpExchange.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace services {
namespace {

std::string ReadWhole(const std::string& path, bool& ok) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  ok = file.is_open() && !file.bad();
  return bytes.str();
}

// Idle and trickling connections cost a descriptor each, nothing more; let
// the process hold as many as it may.
void RaiseDescriptorLimit(int connections) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  rlim_t wanted = static_cast<rlim_t>(connections) + 256;
  if (limit.rlim_cur >= wanted) return;
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
  setrlimit(RLIMIT_NOFILE, &limit);
}

MHD_Result Result(bool ok) { return ok ? MHD_YES : MHD_NO; }

struct ListenAddress {
  sockaddr_storage address{};
  bool ipv6 = false;
};

ListenAddress Resolve(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found)
    throw std::runtime_error("cannot listen on " + host + ":" + service + ": unknown address");
  ListenAddress out;
  std::memcpy(&out.address, found->ai_addr, found->ai_addrlen);
  out.ipv6 = found->ai_family == AF_INET6;
  freeaddrinfo(found);
  return out;
}

}  // namespace

struct HttpServer::Impl {
  ServiceApp& app;
  HttpServerOptions options;
  std::string certificate, key;
  MHD_Daemon* daemon = nullptr;
  MHD_socket listening = MHD_INVALID_SOCKET;

  std::unique_ptr<HandlerPool> handlers;

  std::mutex mutex;
  std::condition_variable changed;
  bool stopRequested = false;
  int inProgress = 0;  // requests whose handler has started and whose reply is not yet sent

  Impl(ServiceApp& app, const HttpServerOptions& options) : app(app), options(options) {}

  void Started() {
    std::lock_guard lock(mutex);
    ++inProgress;
  }

  void Finished() {
    std::lock_guard lock(mutex);
    --inProgress;
    changed.notify_all();
  }

  static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                              const char* version, const char* upload, size_t* uploadSize, void** state) {
    auto& impl = *static_cast<Impl*>(self);
    auto* exchange = static_cast<HttpExchange*>(*state);
    try {
      if (!exchange) {
        exchange = new HttpExchange(impl.app, connection, url, method, version, impl.options.maxBody);
        *state = exchange;
        impl.Started();
        return Result(exchange->Screen() || exchange->Send());
      }
      if (*uploadSize != 0) {
        bool fits = exchange->Take(upload, *uploadSize);
        *uploadSize = 0;
        return Result(fits || exchange->Send());
      }
      // Refused early, malformed, or back from its handler: the reply goes out.
      if (exchange->Answered()) return Result(exchange->Send());
      std::optional<ServiceRequest> request = exchange->Gather();
      if (!request) return Result(exchange->Send());
      // The handler runs on the pool while this connection rests, so a post
      // waiting for its commit holds up no other connection of this thread.
      MHD_suspend_connection(connection);
      impl.handlers->Post([exchange, connection, request = std::move(*request)] {
        exchange->Handle(request);
        MHD_resume_connection(connection);
      });
      return MHD_YES;
    } catch (const std::exception& error) {
      Log::Line(std::string("internal error on ") + url + ": " + error.what());
      return Result(exchange && exchange->SendFailure());
    }
  }

  static void OnCompleted(void* self, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    auto* exchange = static_cast<HttpExchange*>(*state);
    if (!exchange) return;
    delete exchange;
    *state = nullptr;
    static_cast<Impl*>(self)->Finished();
  }

  void Start() {
    ListenAddress where = Resolve(options.host, options.port);
    // poll(), not epoll: libmicrohttpd 0.9.75 can abort the whole process
    // when a worker's epoll set has already dropped the listening socket as
    // the server is quiesced ("Failed to remove listen FD from epoll set").
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL | MHD_USE_ITC | MHD_ALLOW_SUSPEND_RESUME;
    if (where.ipv6) flags |= MHD_USE_IPv6;
    bool tls = !options.certFile.empty();
    if (tls) flags |= MHD_USE_TLS;
    // The handlers get the threads asked for; reading and writing the
    // connections needs far fewer.
    const int threads = std::max(1, options.threads);
    handlers = std::make_unique<HandlerPool>(threads);
    const unsigned ioThreads = static_cast<unsigned>(std::clamp((threads + 7) / 8, 1, 4));
    // The TLS options come last: without TLS the list ends before them.
    daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Impl::OnRequest, this, MHD_OPTION_SOCK_ADDR,
                              reinterpret_cast<sockaddr*>(&where.address), MHD_OPTION_THREAD_POOL_SIZE, ioThreads,
                              MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(options.idleSeconds),
                              MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(options.maxConnections),
                              MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(options.maxPerAddress),
                              MHD_OPTION_LISTEN_BACKLOG_SIZE, 1024u, MHD_OPTION_STRICT_FOR_CLIENT, 1,
                              MHD_OPTION_NOTIFY_COMPLETED, &Impl::OnCompleted, this,
                              tls ? MHD_OPTION_HTTPS_MEM_KEY : MHD_OPTION_END, key.c_str(), MHD_OPTION_HTTPS_MEM_CERT,
                              certificate.c_str(), MHD_OPTION_END);
    if (!daemon) {
      std::string where = options.host + ":" + std::to_string(options.port);
      throw std::runtime_error(tls ? "cannot listen on " + where + " with the TLS certificate " + options.certFile +
                                         " and key " + options.keyFile
                                   : "cannot listen on " + where);
    }
  }

  // No new connections; the requests in progress get their replies (for a
  // bounded time); then every connection, idle or half-sent, is closed.
  void Shutdown() {
    if (!daemon) return;
    listening = MHD_quiesce_daemon(daemon);
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::milliseconds(options.stopGraceMs), [this] { return inProgress == 0; });
    if (inProgress > 0) Log::Line("stop: " + std::to_string(inProgress) + " request(s) still unfinished; closing them");
    lock.unlock();
    // Every handler ends (and gives its connection back) before the
    // connections are closed and their exchanges deleted.
    handlers->Stop();
    MHD_stop_daemon(daemon);
    daemon = nullptr;
    if (listening != MHD_INVALID_SOCKET) ::close(listening);
    listening = MHD_INVALID_SOCKET;
  }
};

HttpServer::HttpServer(ServiceApp& app, const HttpServerOptions& options)
    : impl_(std::make_unique<Impl>(app, options)) {
  if (options.certFile.empty() != options.keyFile.empty())
    throw std::runtime_error("TLS needs both a certificate and a key");
  if (options.certFile.empty()) return;
  bool certRead = false, keyRead = false;
  impl_->certificate = ReadWhole(options.certFile, certRead);
  impl_->key = ReadWhole(options.keyFile, keyRead);
  if (!certRead || !keyRead || impl_->certificate.empty() || impl_->key.empty())
    throw std::runtime_error("cannot load the TLS certificate " + options.certFile + " and key " + options.keyFile);
}

HttpServer::~HttpServer() { impl_->Shutdown(); }

int HttpServer::Bind() {
  RaiseDescriptorLimit(impl_->options.maxConnections);
  impl_->Start();
  const MHD_DaemonInfo* info = MHD_get_daemon_info(impl_->daemon, MHD_DAEMON_INFO_BIND_PORT);
  return info ? info->port : impl_->options.port;
}

void HttpServer::Run() {
  {
    std::unique_lock lock(impl_->mutex);
    impl_->changed.wait(lock, [this] { return impl_->stopRequested; });
  }
  impl_->Shutdown();
}

void HttpServer::Stop() {
  std::lock_guard lock(impl_->mutex);
  impl_->stopRequested = true;
  impl_->changed.notify_all();
}

bool HttpServer::IsTls() const { return !impl_->options.certFile.empty(); }

}  // namespace services
