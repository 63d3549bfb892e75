// An HTTP server on 127.0.0.1 for tests, one thread per connection: answers
// each request with a canned reply, all at once or dripping, or accepts and
// never answers. It tells which requests came and how many connections are
// still waiting for their answer (neither side has closed them).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  enum class Pace {
    AtOnce,        // the whole reply at once, then the connection is closed
    Drip,          // the reply one byte every kDripMs
    HeadThenDrip,  // the status line and headers at once, the body dripping
    ThenSilent,    // the whole reply at once, then the connection held open
                   // without a further byte (a proxy's tunnel that carries nothing)
  };
  static constexpr int kDripMs = 400;

  // reply: the full HTTP response; empty means accept and never answer.
  explicit LoopbackServer(std::string reply, Pace pace = Pace::AtOnce) : reply_(std::move(reply)), pace_(pace) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listen(fd_, 16);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
    std::vector<std::thread> connections;
    {
      std::lock_guard<std::mutex> hold(lock_);
      connections.swap(connections_);
    }
    for (std::thread& c : connections) c.join();
  }
  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The request lines received so far (first line of each request).
  std::vector<std::string> Requests() const {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
  }
  // Connections accepted that neither the client nor the server has
  // closed yet: requests still waiting for their answer.
  int Waiting() const { return waiting_; }
  // Bytes of the bodies dripped so far (HeadThenDrip): how far a client
  // read before it hung up.
  int BodyBytesSent() const { return body_sent_; }

 private:
  void Serve() {
    while (!stop_) {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      ++waiting_;
      std::lock_guard<std::mutex> hold(lock_);
      connections_.emplace_back([this, c] { Answer(c); });
    }
  }

  void Answer(int c) {
    char buf[4096];
    ssize_t n = recv(c, buf, sizeof buf, 0);
    if (n > 0) {
      std::string req(buf, static_cast<size_t>(n));
      std::lock_guard<std::mutex> hold(lock_);
      requests_.push_back(req.substr(0, req.find("\r\n")));
    }
    if (reply_.empty()) {
      while (!stop_ && !ClientGone(c, 50)) {}
    } else if (pace_ == Pace::AtOnce) {
      send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    } else if (pace_ == Pace::ThenSilent) {
      send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      while (!stop_ && !ClientGone(c, 50)) {}
    } else {
      size_t at = 0;
      if (pace_ == Pace::HeadThenDrip) {
        const size_t head = reply_.find("\r\n\r\n");
        at = head == std::string::npos ? reply_.size() : head + 4;
        if (send(c, reply_.data(), at, MSG_NOSIGNAL) < 0) at = reply_.size();
      }
      for (; at < reply_.size() && !stop_; ++at) {
        if (ClientGone(c, kDripMs) || send(c, reply_.data() + at, 1, MSG_NOSIGNAL) < 0) break;
        if (pace_ == Pace::HeadThenDrip) ++body_sent_;
      }
    }
    close(c);
    --waiting_;
  }

  // Waits up to ms for the client to close its end; whether it did.
  static bool ClientGone(int c, int ms) {
    pollfd p{c, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return false;
    char byte;
    return recv(c, &byte, 1, MSG_DONTWAIT) <= 0;
  }

  std::string reply_;
  Pace pace_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> waiting_{0};
  std::atomic<int> body_sent_{0};
  std::thread thread_;
  mutable std::mutex lock_;
  std::vector<std::thread> connections_;
  std::vector<std::string> requests_;
};

inline std::string HttpReply(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}
