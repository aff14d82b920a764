/*
 * Runs one WebSocket connection on its own network thread and hands what happens there to the game
 * as a list of events. `Connect` builds a fresh `Impl` and starts the thread; `SendText`,
 * `SendBinary` and `Close` post their work to it, so the connection is used on that thread alone.
 * Back the other way, `Push` adds events under a mutex and `Poll` takes them. A connection
 * resolves, connects, does TLS if needed, upgrades, and then reads in a loop until an error ends
 * it in `Fail`.
 */
#include "game/race/RoomLink.h"

// Boost 1.74's asio headers use std::exchange without including <utility>.
#include <utility>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

#include "game/race/RoomAddress.h"

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

namespace {

using Kind = RoomLink::Event::Kind;

// Hides the stream type, so `Impl` can hold a plain or a TLS connection through one pointer.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void Send(std::string data, bool binary) = 0;
  virtual void Close() = 0;
};

}  // namespace

struct RoomLink::Impl {
  net::io_context io;
  // Keeps `io.run()` from returning when no operation is pending.
  std::optional<net::executor_work_guard<net::io_context::executor_type>> work;
  std::thread thread;
  std::mutex mutex;
  std::vector<Event> events;
  // Read by the game thread and written by both threads, hence atomic.
  std::atomic<bool> active{false};
  std::optional<ssl::context> tls;
  std::shared_ptr<Channel> channel;  // touched on the network thread only

  void Push(Kind kind, std::string data = {}) {
    // Cleared before the event is queued, so whoever polls a `Failed` or `Closed` event already
    // finds `Active()` false.
    if (kind == Kind::Failed || kind == Kind::Closed) active = false;
    std::lock_guard<std::mutex> lock(mutex);
    events.push_back({kind, std::move(data)});
  }

  // The thread must be joined before the members it uses go away, and destroying a joinable
  // `std::thread` would end the program. `stop` makes `run` return without waiting for pending
  // operations.
  ~Impl() {
    work.reset();
    io.stop();
    if (thread.joinable()) thread.join();
  }
};

namespace {

// Each handler holds a `shared_ptr` to the connection, so it stays alive while an operation is
// pending.
template <class Next>
class Connection : public Channel, public std::enable_shared_from_this<Connection<Next>> {
 public:
  static constexpr bool kTls = !std::is_same_v<Next, beast::tcp_stream>;

  template <class... Args>
  Connection(RoomLink::Impl& owner, RoomAddress address, Args&&... args)
      : owner_(owner), address_(std::move(address)), resolver_(owner.io), ws_(std::forward<Args>(args)...) {}

  void Begin() {
    resolver_.async_resolve(address_.host, address_.port,
                            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type found) {
                              if (ec) return self->Fail("cannot find " + self->address_.host);
                              self->Reach(found);
                            });
  }

  void Send(std::string data, bool binary) override {
    // Messages sent before the upgrade is done are dropped, so callers wait for the `Open` event.
    // The limit counts text and binary alike: with 33 queued, the next is dropped.
    if (!open_ || queue_.size() > 32) return;  // a stalled link drops frames rather than piling them up
    queue_.push_back({std::move(data), binary});
    // Beast allows one write at a time. Only the message that finds the queue empty starts one;
    // the handler in `Write` carries on with the rest.
    if (queue_.size() == 1) Write();
  }

  // Closes the socket without a WebSocket closing handshake. A pending read or write then finishes
  // with an error and runs `Fail`, which calls this again; `closed_` makes that second call
  // harmless.
  void Close() override {
    if (closed_) return;
    closed_ = true;
    beast::error_code ec;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ec);
    beast::get_lowest_layer(ws_).socket().close(ec);
  }

 private:
  void Reach(const tcp::resolver::results_type& found) {
    // These eight seconds cover the TCP connection and the TLS handshake together, but not the
    // name lookup before them.
    beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(8));
    beast::get_lowest_layer(ws_).async_connect(
        found, [self = this->shared_from_this()](beast::error_code ec, tcp::endpoint) {
          if (ec) return self->Fail("cannot connect: " + ec.message());
          if constexpr (kTls) {
            // The server name must be set before the handshake, for hosts that choose their
            // certificate by it. The callback checks that the certificate belongs to this host,
            // which the chain check alone does not.
            SSL_set_tlsext_host_name(self->ws_.next_layer().native_handle(), self->address_.host.c_str());
            self->ws_.next_layer().set_verify_callback(ssl::host_name_verification(self->address_.host));
            self->ws_.next_layer().async_handshake(ssl::stream_base::client, [self](beast::error_code ec2) {
              if (ec2) return self->Fail("TLS handshake failed: " + ec2.message());
              self->Upgrade();
            });
          } else {
            self->Upgrade();
          }
        });
  }

  void Upgrade() {
    // The stream's own deadline must be off before the WebSocket timeouts take over, or it would
    // cut the link eight seconds after connecting began.
    beast::get_lowest_layer(ws_).expires_never();
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    // 1 << 17 is 131072 bytes; a longer message makes the read fail and so ends the link.
    ws_.read_message_max(1 << 17);
    ws_.async_handshake(address_.host, address_.path, [self = this->shared_from_this()](beast::error_code ec) {
      if (ec) return self->Fail("the service did not answer as a room service: " + ec.message());
      self->open_ = true;
      self->owner_.Push(Kind::Open);
      self->Read();
    });
  }

  void Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Fail("");
      bool text = self->ws_.got_text();
      self->owner_.Push(text ? Kind::Text : Kind::Binary, beast::buffers_to_string(self->buffer_.data()));
      // `async_read` appends to the buffer, so without this the next event would begin with the
      // old message.
      self->buffer_.consume(self->buffer_.size());
      self->Read();
    });
  }

  void Write() {
    ws_.binary(queue_.front().second);
    // The write uses the front entry's memory until it completes, so `Write` pops the entry in the
    // handler and not before.
    ws_.async_write(net::buffer(queue_.front().first),
                    [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                      if (ec) return self->Fail("");
                      self->queue_.pop_front();
                      if (!self->queue_.empty()) self->Write();
                    });
  }

  void Fail(const std::string& why) {
    // A read and a write can both fail when the link breaks; only the first reports, so the game
    // gets one final event.
    if (ended_) return;
    ended_ = true;
    // Taken before `open_` is cleared: it tells a link that was lost (`Closed`) from one that
    // never opened (`Failed`).
    bool wasOpen = open_;
    open_ = false;
    queue_.clear();
    Close();
    owner_.Push(wasOpen ? Kind::Closed : Kind::Failed, why);
  }

  RoomLink::Impl& owner_;
  RoomAddress address_;
  tcp::resolver resolver_;
  websocket::stream<Next> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::pair<std::string, bool>> queue_;
  bool open_ = false;
  bool closed_ = false;
  bool ended_ = false;
};

}  // namespace

RoomLink::RoomLink() = default;

// Defined here, where `Impl` is a complete type and can be deleted.
RoomLink::~RoomLink() = default;

bool RoomLink::Connect(const std::string& url, std::string& refusal) {
  RoomAddress address;
  refusal = RoomAddress::Refusal(url);
  if (!refusal.empty() || !RoomAddress::Parse(url, address)) return false;
  // Ends the previous connection and joins its thread; its events not yet polled are lost.
  impl_.reset();
  impl_ = std::make_unique<Impl>();
  Impl& impl = *impl_;
  // Set before the thread starts, so a quick failure cannot be overwritten with true.
  impl.active = true;
  impl.work.emplace(net::make_work_guard(impl.io));
  if (address.tls) {
    impl.tls.emplace(ssl::context::tls_client);
    impl.tls->set_default_verify_paths();
    impl.tls->set_verify_mode(ssl::verify_peer);
    auto c = std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(impl, address, impl.io, *impl.tls);
    impl.channel = c;
    net::post(impl.io, [c] { c->Begin(); });
  } else {
    auto c = std::make_shared<Connection<beast::tcp_stream>>(impl, address, impl.io);
    impl.channel = c;
    net::post(impl.io, [c] { c->Begin(); });
  }
  // Started last, when the channel and its first task are in place.
  impl.thread = std::thread([&impl] { impl.io.run(); });
  return true;
}

void RoomLink::SendText(const std::string& text) {
  if (!impl_) return;
  // The text is copied into the task, since the caller's string may be gone when it runs. Tasks
  // run in the order they were posted.
  net::post(impl_->io, [c = impl_->channel, text] { c->Send(text, false); });
}

void RoomLink::SendBinary(const std::string& bytes) {
  if (!impl_) return;
  net::post(impl_->io, [c = impl_->channel, bytes] { c->Send(bytes, true); });
}

void RoomLink::Close() {
  if (!impl_) return;
  // Takes effect at once, while the socket closes later on its thread. `impl_` is kept, so
  // remaining events can still be polled.
  impl_->active = false;
  net::post(impl_->io, [c = impl_->channel] { c->Close(); });
}

std::vector<RoomLink::Event> RoomLink::Poll() {
  if (!impl_) return {};
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Takes the whole batch in order and leaves an empty list, so the lock is not held while the
  // game handles the events.
  return std::exchange(impl_->events, {});
}

// True while connecting as well; only the `Open` event says that messages can be sent.
bool RoomLink::Active() const { return impl_ && impl_->active; }
