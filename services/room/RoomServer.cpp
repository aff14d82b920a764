/*
 * Accepts WebSocket connections and links each one to the hall. A Session reads one message at a
 * time, passes it to the hall and queues what the hall sends back; a timer drives the hall's
 * clock. All handlers run on the thread that calls Run, so the hall and the session map need no
 * lock. Call Open before Run; Run then blocks until Stop.
 */
#include "services/room/RoomServer.h"

// Boost 1.74's asio headers use std::exchange without including <utility>.
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <unordered_map>

#include "services/core/Log.h"
#include "services/room/RoomHall.h"
#include "services/room/RoomPeer.h"

namespace services {
namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

namespace {

// A steady clock, so setting the system time neither shortens nor extends a race.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Each pending handler holds a shared pointer to its session, which keeps it alive even after End
// has removed it from the map.
class Session : public RoomPeer, public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, RoomHall& hall, std::uint64_t id, std::size_t maxMessage,
          std::unordered_map<std::uint64_t, std::shared_ptr<Session>>& sessions)
      : ws_(std::move(socket)), hall_(hall), id_(id), sessions_(sessions) {
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.read_message_max(maxMessage);
  }

  // Separate from the constructor because shared_from_this needs a shared_ptr that already owns
  // the object.
  void Begin() {
    ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->End();
      self->hall_.Connect(self->id_, self.get());
      self->connected_ = true;
      self->Read();
    });
  }

  void SendText(const std::string& text) override { Queue(text, false); }
  void SendBinary(const std::string& bytes) override { Queue(bytes, true); }
  void Close() override {
    beast::error_code ec;
    beast::get_lowest_layer(ws_).socket().close(ec);
  }

 private:
  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) {
        if (ec == websocket::error::message_too_big)
          Log::Line("rooms: player " + std::to_string(self->id_) + " sent a message over the size cap; closed");
        return self->End();
      }
      std::string data = beast::buffers_to_string(self->buffer_.data());
      // Emptied before the next read, which would otherwise append its message to this one.
      self->buffer_.consume(self->buffer_.size());
      if (self->ws_.got_text())
        self->hall_.Text(self->id_, data, Now());
      else
        self->hall_.Binary(self->id_, data);
      // The next read starts after the hall has handled this message, so one player's messages
      // keep their order.
      self->Read();
    });
  }

  void Queue(const std::string& data, bool binary) {
    // A slow reader must not grow the queue without bound: frames are the
    // bulk and a newer one replaces what is waiting.
    if (queue_.size() > 64) return;
    queue_.push_back({data, binary});
    // The front entry stays queued while it is being written, so a size of 1 means no write is
    // running. The stream allows only one at a time; later entries are started by the write
    // handler.
    if (queue_.size() == 1) Write();
  }

  void Write() {
    ws_.binary(queue_.front().second);
    ws_.async_write(net::buffer(queue_.front().first), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->End();
      self->queue_.pop_front();
      if (!self->queue_.empty()) self->Write();
    });
  }

  // Accept, read and write failures all lead here, sometimes more than one for a session; ended_
  // lets only the first through.
  void End() {
    if (ended_) return;
    ended_ = true;
    // The hall holds a bare pointer to this session and must drop it before the session goes.
    // Without a finished handshake the hall never knew the player.
    if (connected_) hall_.Disconnect(id_, Now());
    queue_.clear();
    sessions_.erase(id_);
  }

  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  // A deque, because push_back leaves its existing elements in place while async_write still reads
  // the front one.
  std::deque<std::pair<std::string, bool>> queue_;
  RoomHall& hall_;
  std::uint64_t id_;
  std::unordered_map<std::uint64_t, std::shared_ptr<Session>>& sessions_;
  bool connected_ = false;
  bool ended_ = false;
};

}  // namespace

struct RoomServer::Impl {
  explicit Impl(RoomOptions o) : options(o), hall(o), acceptor(io), ticker(io) {}

  void Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
      if (ec) return;
      // Counts connections still in their handshake too. A refused socket closes when this handler
      // returns.
      if (static_cast<int>(sessions.size()) >= options.maxPlayers) {
        Log::Line("rooms: refused a connection: " + std::to_string(options.maxPlayers) + " players are connected");
      } else {
        std::uint64_t id = ++nextId;
        auto session = std::make_shared<Session>(std::move(socket), hall, id,
                                                 std::max(options.maxAvatar, options.maxFrame) + 1024, sessions);
        sessions[id] = session;
        session->Begin();
      }
      Accept();
    });
  }

  void Tick() {
    // Rearmed after each tick, so a race can end about 250 ms after its deadline.
    ticker.expires_after(std::chrono::milliseconds(250));
    ticker.async_wait([this](beast::error_code ec) {
      if (ec) return;
      hall.Tick(Now());
      Tick();
    });
  }

  RoomOptions options;
  // Declared before the acceptor and the timer, which are built on it and must be destroyed first.
  net::io_context io;
  RoomHall hall;
  tcp::acceptor acceptor;
  net::steady_timer ticker;
  std::unordered_map<std::uint64_t, std::shared_ptr<Session>> sessions;
  std::uint64_t nextId = 0;
};

RoomServer::RoomServer(RoomOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
RoomServer::~RoomServer() = default;

bool RoomServer::Open() {
  beast::error_code ec;
  // Takes numeric addresses only; a host name such as "localhost" fails.
  auto address = net::ip::make_address(impl_->options.host, ec);
  if (ec) {
    Log::Line("rooms: \"" + impl_->options.host + "\" is not an IP address");
    return false;
  }
  tcp::endpoint endpoint(address, static_cast<unsigned short>(impl_->options.port));
  impl_->acceptor.open(endpoint.protocol(), ec);
  // Each step runs only if the one before it succeeded, so ec still holds the first error for the
  // log.
  if (!ec) impl_->acceptor.set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) impl_->acceptor.bind(endpoint, ec);
  if (!ec) impl_->acceptor.listen(net::socket_base::max_listen_connections, ec);
  if (ec) {
    Log::Line("rooms: cannot listen on " + impl_->options.host + ":" + std::to_string(impl_->options.port) + ": " +
              ec.message());
    return false;
  }
  return true;
}

// Asks the socket, so a configured port 0 gives the port the system chose. Throws if the acceptor
// is not open.
int RoomServer::Port() const { return impl_->acceptor.local_endpoint().port(); }

void RoomServer::Run() {
  impl_->Accept();
  impl_->Tick();
  impl_->io.run();
}

// May be called from another thread. Run returns without waiting for open sessions, and their
// Disconnect is not called.
void RoomServer::Stop() { impl_->io.stop(); }

}  // namespace services
