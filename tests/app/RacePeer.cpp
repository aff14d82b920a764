/*
 * Speaks WebSocket to a service on loopback with blocking calls, sending whatever the test hands
 * it. Errors are not thrown but clear the open flag, after which sends do nothing and waits return
 * at once. Incoming messages are read only inside WaitFor, which discards those it was not asked
 * for, so a test must wait for ops in the order they arrive.
 */
#include "RacePeer.h"

// Boost 1.74's asio headers use std::exchange without including <utility>.
#include <utility>

#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;

// Keeps the Boost headers out of RacePeer.h. io comes before ws, which is built on it.
struct RacePeer::Impl {
  net::io_context io;
  beast::websocket::stream<tcp::socket> ws{io};
  bool open = false;

  // Blocking reads that give up: the test must not hang on a silent service.
  void ReadTimeout(double seconds) {
    // Splits the time into whole seconds and microseconds: 2.5 becomes 2 and 500000.
    timeval t{static_cast<time_t>(seconds), static_cast<suseconds_t>((seconds - static_cast<long>(seconds)) * 1e6)};
    setsockopt(ws.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
  }
};

RacePeer::RacePeer(int port) : impl_(std::make_unique<Impl>()) {
  beast::error_code ec;
  impl_->ws.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)),
                                 ec);
  if (!ec) impl_->ws.handshake("127.0.0.1", "/", ec);
  impl_->open = !ec;
}

RacePeer::~RacePeer() {
  beast::error_code ec;
  // Closes the socket without a WebSocket closing handshake, so the service sees the link simply
  // drop.
  impl_->ws.next_layer().close(ec);
}

bool RacePeer::connected() const { return impl_->open; }

void RacePeer::SendText(const nlohmann::json& message) {
  if (!impl_->open) return;
  beast::error_code ec;
  impl_->ws.text(true);
  impl_->ws.write(net::buffer(message.dump()), ec);
  if (ec) impl_->open = false;
}

void RacePeer::SendBinary(char kind, const std::string& bytes) {
  if (!impl_->open) return;
  beast::error_code ec;
  impl_->ws.binary(true);
  // The kind travels as the first byte of the message: 'F' with three bytes makes a frame of four.
  impl_->ws.write(net::buffer(std::string(1, kind) + bytes), ec);
  if (ec) impl_->open = false;
}

nlohmann::json RacePeer::WaitFor(const std::string& op, double seconds) {
  auto start = std::chrono::steady_clock::now();
  while (impl_->open) {
    // The deadline covers the whole wait, not each message: of 10 seconds, 6 are left after an
    // unrelated message at 4.
    double left = seconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (left <= 0) break;
    impl_->ReadTimeout(left);
    beast::flat_buffer buffer;
    beast::error_code ec;
    impl_->ws.read(buffer, ec);
    // A read that timed out leaves the link open (and this wait over).
    if (ec == net::error::would_block || ec == net::error::try_again || ec == net::error::timed_out) break;
    if (ec) {
      impl_->open = false;
      break;
    }
    if (!impl_->ws.got_text()) continue;
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
    // object and is skipped.
    auto message = nlohmann::json::parse(beast::buffers_to_string(buffer.data()), nullptr, false);
    if (message.is_object() && message.value("op", "") == op) return message;
  }
  return nullptr;
}

bool RacePeer::ClosedWithin(double seconds) {
  // Waiting for an op that is not expected to come reads and drops messages until the link ends or
  // time is up.
  WaitFor("no message has this op", seconds);
  return !impl_->open;
}
