#pragma once
// A server-status service for trying the client: listens on 127.0.0.1 and
// sends each connection the (server line, load) byte pairs of the round in
// force, then the next round's pairs whenever a round's time is up, so that
// the server list's signals change while one looks at them.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class TStatusService {
 public:
  // port 0 picks a free port; Port() tells which.
  explicit TStatusService(uint16_t port = 0);
  ~TStatusService();
  TStatusService(const TStatusService&) = delete;
  TStatusService& operator=(const TStatusService&) = delete;

  uint16_t Port() const { return port_; }
  bool Listening() const { return listenFd_ >= 0; }

  // Each round holds the loads of server lines 1, 2, ...; the rounds follow
  // one another every periodMs and start over after the last. A period of
  // 0 keeps the first round.
  void Play(std::vector<std::vector<uint8_t>> rounds, uint32_t periodMs);

  // Waits until at least count connections were taken; false on timeout.
  bool WaitConnections(int count, uint32_t timeoutMs);

 private:
  void Run();
  void SendRound(int fd) const;

  uint16_t port_ = 0;
  int listenFd_ = -1;
  int wakeFd_ = -1;
  std::vector<int> connections_;

  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::vector<uint8_t>> rounds_;
  uint32_t periodMs_ = 0;
  size_t round_ = 0;
  int taken_ = 0;
  bool stop_ = false;
  std::thread thread_;
};
