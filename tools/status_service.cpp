/*
 * Serves rounds of load values to TCP clients on the loopback address. One thread accepts
 * connections, sends each new one the current round, and moves on to the next round for every
 * connection once a period has passed. Play and WaitConnections are called from other threads and
 * share the rounds and the count of connections with it under lock_.
 */
#include "tools/status_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>

// When the socket, bind or listen fails, listenFd_ stays at -1 and no thread is started.
TStatusService::TStatusService(uint16_t port) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return;
  const int one = 1;
  // Lets a new service bind the port while old connections on it are still in TIME_WAIT.
  setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(listenFd_, 8) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    return;
  }
  socklen_t len = sizeof a;
  // With port 0 the system picks the port, and this reads back which.
  getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Started last, as Run uses both descriptors without the lock.
  thread_ = std::thread([this] { Run(); });
}

TStatusService::~TStatusService() {
  {
    std::lock_guard<std::mutex> g(lock_);
    stop_ = true;
  }
  // Makes poll return at once instead of at its timeout. The descriptors are closed after the
  // join, because Run may still be polling them.
  if (wakeFd_ >= 0) {
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
  }
  if (thread_.joinable()) thread_.join();
  for (int fd : connections_) ::close(fd);
  if (listenFd_ >= 0) ::close(listenFd_);
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

// Sends nothing itself; the thread picks the new rounds up on its next pass.
void TStatusService::Play(std::vector<std::vector<uint8_t>> rounds, uint32_t periodMs) {
  std::lock_guard<std::mutex> g(lock_);
  rounds_ = std::move(rounds);
  periodMs_ = periodMs;
  round_ = 0;
}

// Counts connections ever accepted, so one that has closed since still counts.
bool TStatusService::WaitConnections(int count, uint32_t timeoutMs) {
  std::unique_lock<std::mutex> g(lock_);
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs),
                           [&] { return taken_ >= count; });
}

// Called with the lock held.
void TStatusService::SendRound(int fd) const {
  if (rounds_.empty()) return;
  std::string pairs;
  // Rounds start over after the last: with three of them, round 4 is the one at index 1.
  const std::vector<uint8_t>& loads = rounds_[round_ % rounds_.size()];
  // Each load follows its number, counted from 1: loads 1 3 2 go out as 01 01 02 03 03 02. The cap
  // keeps the number within a byte.
  for (size_t i = 0; i < loads.size() && i < 200; ++i) {
    pairs.push_back(char(uint8_t(i + 1)));
    pairs.push_back(char(loads[i]));
  }
  // A client that does not take a few bytes is left to its own buffer.
  [[maybe_unused]] ssize_t n = ::send(fd, pairs.data(), pairs.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void TStatusService::Run() {
  using Clock = std::chrono::steady_clock;
  // The time of the last round, not of the coming one. Without a period it moves along with now,
  // so a period set later is waited out in full.
  Clock::time_point next = Clock::now();
  for (;;) {
    {
      std::lock_guard<std::mutex> g(lock_);
      if (stop_) return;
      const Clock::time_point now = Clock::now();
      if (periodMs_ == 0) {
        next = now;
      } else if (now >= next + std::chrono::milliseconds(periodMs_)) {
        next = now;
        ++round_;
        for (int fd : connections_) SendRound(fd);
      }
    }
    std::vector<pollfd> fds = {{wakeFd_, POLLIN, 0}, {listenFd_, POLLIN, 0}};
    for (int fd : connections_) fds.push_back({fd, POLLIN, 0});
    // The 50 ms bound how long a due round or a new Play goes unnoticed when no descriptor stirs.
    if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
    if (fds[1].revents & POLLIN) {
      const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) {
        std::lock_guard<std::mutex> g(lock_);
        connections_.push_back(fd);
        ++taken_;
        // Sent before the lock is released, so a caller woken from WaitConnections finds the send
        // already made.
        SendRound(fd);
        changed_.notify_all();
      }
    }
    // Bytes from a client are read and dropped; a return of 0 or a real error ends the connection.
    // The loop walks the copy in fds, so erasing from connections_ does not disturb it.
    for (size_t i = 2; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      char buf[256];
      const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0 || (n < 0 && (errno == EAGAIN || errno == EINTR))) continue;
      ::close(fds[i].fd);
      std::lock_guard<std::mutex> g(lock_);
      connections_.erase(std::find(connections_.begin(), connections_.end(), fds[i].fd));
    }
  }
}
