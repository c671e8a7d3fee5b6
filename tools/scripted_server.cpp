/*
 * Plays the server's side of a conversation with a client over a loopback socket. A worker thread,
 * running Run, serves one connection at a time: it cuts the client's bytes into frames, offers
 * each to the standing answers, and leaves the others in a queue that the script's Expect and
 * Request steps take from. Test threads queue steps and answers, then wait on changed_ for the
 * state they need. lock_ guards what the threads share, and is released before a socket write,
 * since a write can block for as long as the client does not read.
 */
#include "tools/scripted_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iterator>

#include "tools/body_builder.h"

namespace {
// Pause between the pieces of a split or dripped write, long enough for the
// client to take each piece in a read of its own in the usual case; tests
// that need certainty drive the pieces one by one with WaitIdle in between.
constexpr uint32_t PieceGapMs = 30;
// The longest the loop sleeps in one turn. Pauses and delayed answers are checked once a turn, so
// they can end about this much late.
constexpr int PollMs = 20;

void SleepMs(uint32_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
}  // namespace

// Port 0 lets the system choose a free port, and port_ then holds the real one. If the socket,
// bind or listen fails, listenFd_ stays negative and no thread starts, so queued steps never run.
TScriptedServer::TScriptedServer(uint8_t key, uint16_t port) : key_(key) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return;
  const int one = 1;
  setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  // Small, so that a client whose peer stops reading sees its writes block soon.
  const int small = 4096;
  // Set on the listening socket, before listen, because accepted sockets inherit the size; the
  // receive window is already being agreed before accept returns.
  setsockopt(listenFd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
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
  getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  // Made before the thread that polls it. Non-blocking, so that reading it cannot stall the loop.
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  thread_ = std::thread([this] { Run(); });
}

// The thread must have ended before the descriptors are closed, as it polls and reads them without
// the lock. Wake cuts short a poll in progress; a step that is still writing is waited for.
TScriptedServer::~TScriptedServer() {
  {
    std::lock_guard<std::mutex> g(lock_);
    stop_ = true;
  }
  Wake();
  if (thread_.joinable()) thread_.join();
  if (connFd_ >= 0) ::close(connFd_);
  if (listenFd_ >= 0) ::close(listenFd_);
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

std::string TScriptedServer::Hex(const std::string& bytes) {
  std::string s;
  char buf[4];
  // The unsigned type matters: a signed char F4 would be widened to a negative int and overrun the
  // two digits. The bytes F4 44 give "F4 44".
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, s.empty() ? "%02X" : " %02X", c);
    s += buf;
  }
  return s;
}

std::string TScriptedServer::Mismatch(const std::string& expected, const std::string& got) {
  // Lengths and where they part, never the bytes: a request may carry a
  // password or a card number, and failure lines end up in test logs.
  const size_t shorter = std::min(expected.size(), got.size());
  // Stops at the end of the shorter text if that is a prefix of the other: 5 bytes expected and
  // the first 3 of them received gives offset 3.
  size_t at = 0;
  while (at < shorter && expected[at] == got[at]) ++at;
  return "expected a request of " + std::to_string(expected.size()) + " bytes, got " +
         std::to_string(got.size()) + " bytes, first differing at offset " + std::to_string(at);
}

// The eventfd adds the writes up, so several wakes before the loop looks are cleared by one read.
// Callers change the state first and wake afterwards, so the loop finds the change.
void TScriptedServer::Wake() {
  if (wakeFd_ < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

TScriptedServer& TScriptedServer::Add(TStep step) {
  {
    std::lock_guard<std::mutex> g(lock_);
    steps_.push_back(std::move(step));
  }
  Wake();
  return *this;
}

TScriptedServer& TScriptedServer::Expect(const std::string& body) {
  return Add({TStep::TKind::Expect, body, {}, 0, {}});
}

TScriptedServer& TScriptedServer::Request(const std::string& start) {
  return Add({TStep::TKind::Request, start, {}, 0, {}});
}

// Copies the steps queued at this moment, so call it once the script is complete and before a
// client connects. Each new connection then replaces the queue with the copy, which also discards
// steps added later or left over.
void TScriptedServer::RepeatEachConnection() {
  std::lock_guard<std::mutex> g(lock_);
  repeated_ = steps_;
  repeat_ = true;
}

// Framed and scrambled when queued. The offsets in splitAt count the bytes as sent, framing
// included, not those of the body.
TScriptedServer& TScriptedServer::Reply(const std::string& body, std::vector<size_t> splitAt) {
  return Add({TStep::TKind::Write, WireScramble(WireFrame(body), key_), std::move(splitAt), 0, {}});
}

// The body stays plain until the step runs, because the requests it copies from may not have
// arrived yet and the copied pieces change the length that gets framed.
TScriptedServer& TScriptedServer::ReplyCopying(const std::string& body, std::vector<TCopy> copies,
                                               std::vector<size_t> splitAt) {
  if (copies.empty()) return Reply(body, std::move(splitAt));
  TStep step{TStep::TKind::Write, body, std::move(splitAt), 0, {}};
  step.copies = std::move(copies);
  return Add(std::move(step));
}

// Scrambled but not framed, so the caller decides what header the client sees, if any.
TScriptedServer& TScriptedServer::Raw(const std::string& bytes, std::vector<size_t> splitAt) {
  return Add({TStep::TKind::Write, WireScramble(bytes, key_), std::move(splitAt), 0, {}});
}

TScriptedServer& TScriptedServer::Drip(const std::string& body) {
  return Add({TStep::TKind::Drip, WireScramble(WireFrame(body), key_), {}, 0, {}});
}

TScriptedServer& TScriptedServer::Drop() {
  return Add({TStep::TKind::Drop, {}, {}, 0, {}});
}

TScriptedServer& TScriptedServer::Pause(uint32_t ms) {
  return Add({TStep::TKind::Pause, {}, {}, ms, {}});
}

TScriptedServer& TScriptedServer::On(const std::string& start, std::vector<TAnswer> replies,
                                     const std::string& stage, const std::string& nextStage,
                                     bool once, bool also) {
  {
    std::lock_guard<std::mutex> g(lock_);
    standing_.push_back({start, std::move(replies), stage, nextStage, once, false, also});
  }
  Wake();
  return *this;
}

size_t TScriptedServer::Answered() const {
  std::lock_guard<std::mutex> g(lock_);
  return answered_;
}

// While held, the loop leaves the connection out of its poll, but the script's writes go on. The
// client's unread bytes then fill the small receive buffer until its own sends block.
void TScriptedServer::HoldReading(bool hold) {
  {
    std::lock_guard<std::mutex> g(lock_);
    holdReading_ = hold;
  }
  Wake();
}

// Looks at the script alone: a delayed answer may still be waiting when this returns true. False
// means the time ran out.
bool TScriptedServer::WaitIdle(uint32_t timeoutMs) {
  std::unique_lock<std::mutex> g(lock_);
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs),
                           [this] { return steps_.empty() && !running_; });
}

bool TScriptedServer::Owes() const {
  std::lock_guard<std::mutex> g(lock_);
  return OwesLocked();
}

bool TScriptedServer::WaitOwingNothing(uint32_t timeoutMs) {
  std::unique_lock<std::mutex> g(lock_);
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs),
                           [this] { return !OwesLocked(); });
}

// Call with the lock held. True while the server still has something to do without further word
// from the client; a script waiting for a frame that has not come owes nothing. Bytes still unread
// in the socket count as owed, since they may call for an answer.
bool TScriptedServer::OwesLocked() const {
  if (running_ || reading_ || writingDue_ || !answers_.empty() || !later_.empty()) return true;
  // The connection changes only under the lock, so the descriptor is the one open now.
  if (connFd_ >= 0) {
    int unread = 0;
    if (::ioctl(connFd_, FIONREAD, &unread) == 0 && unread > 0) return true;
  }
  if (steps_.empty()) return false;
  const TStep& head = steps_.front();
  switch (head.kind) {
    case TStep::TKind::Expect:
    case TStep::TKind::Request:
      return !pending_.empty();
    case TStep::TKind::Write:
    case TStep::TKind::Drip:
    case TStep::TKind::Drop:
      return connFd_ >= 0 || !StepNeedsConnection(head);
    case TStep::TKind::Pause:
      return true;
  }
  return true;
}

// Counts frames over all connections, as received_ is not cleared when a new one is accepted.
bool TScriptedServer::WaitReceived(size_t count, uint32_t timeoutMs) {
  std::unique_lock<std::mutex> g(lock_);
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs),
                           [&] { return received_.size() >= count; });
}

bool TScriptedServer::WaitConnections(int count, uint32_t timeoutMs) {
  std::unique_lock<std::mutex> g(lock_);
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs),
                           [&] { return connections_ >= count; });
}

// The flag also rises when the script drops the connection, and falls again at the next accept.
bool TScriptedServer::WaitPeerClosed(uint32_t timeoutMs) {
  std::unique_lock<std::mutex> g(lock_);
  return changed_.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return peerClosed_; });
}

std::vector<std::string> TScriptedServer::Received() const {
  std::lock_guard<std::mutex> g(lock_);
  return received_;
}

std::vector<std::string> TScriptedServer::Failures() const {
  std::lock_guard<std::mutex> g(lock_);
  return failures_;
}

int TScriptedServer::Connections() const {
  std::lock_guard<std::mutex> g(lock_);
  return connections_;
}

size_t TScriptedServer::StrayBytes() const {
  std::lock_guard<std::mutex> g(lock_);
  return strayBytes_;
}

size_t TScriptedServer::PassedOver() const {
  std::lock_guard<std::mutex> g(lock_);
  return passedOver_;
}

// Call with the lock held. Expect, Request and Pause can go on without a connection: frames that
// arrived before the client closed are still in pending_.
bool TScriptedServer::StepNeedsConnection(const TStep& s) const {
  // A drop waits for a connection to drop, unless the client has already
  // ended the last one.
  if (s.kind == TStep::TKind::Drop) return !peerClosed_;
  return s.kind == TStep::TKind::Write || s.kind == TStep::TKind::Drip;
}

// Takes the lock itself, so the caller must not hold it. The lock keeps OwesLocked from querying a
// descriptor that is just being closed.
void TScriptedServer::CloseConnection() {
  std::lock_guard<std::mutex> g(lock_);
  if (connFd_ >= 0) {
    ::shutdown(connFd_, SHUT_RDWR);
    ::close(connFd_);
  }
  connFd_ = -1;
}

// A send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a write to a closed
// peer into an error instead of a signal that would end the process. A failure leaves the
// connection open here; the next read finds out that it is gone.
bool TScriptedServer::WriteAll(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(connFd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

void TScriptedServer::Parse() {
  // Called with the lock held. The client's frames, cut as the client cuts
  // the server's; bytes ahead of a marker are counted and skipped one by one.
  for (;;) {
    if (inbox_.size() < 4) return;
    // The casts are needed because a plain char may be signed and would then never equal 0xF4. The
    // bytes 00 F4 44 01 00 05 count one stray byte and give the body 05.
    if (uint8_t(inbox_[0]) != 0xF4 || uint8_t(inbox_[1]) != 0x44) {
      inbox_.erase(0, 1);
      ++strayBytes_;
      continue;
    }
    // Low byte first: 2C 01 is 300. An incomplete frame stays in inbox_ until a later read
    // completes it.
    const size_t len = uint8_t(inbox_[2]) | size_t(uint8_t(inbox_[3])) << 8;
    if (inbox_.size() < 4 + len) return;
    std::string body = inbox_.substr(4, len);
    inbox_.erase(0, 4 + len);
    received_.push_back(body);
    if (!Answer(body, true)) pending_.push_back(std::move(body));
  }
}

// Call with the lock held. An answer bound to the current stage goes before one without a stage,
// and within each group the one added first wins. True means the frame is dealt with; body may
// then have been moved into pending_, so the caller must not use it again.
bool TScriptedServer::Answer(std::string& body, bool fromClient) {
  const auto fits = [&](bool staged) {
    return std::find_if(standing_.begin(), standing_.end(), [&](const TStanding& a) {
      return (staged ? !stage_.empty() && a.stage == stage_ : a.stage.empty()) && !a.spent &&
             body.compare(0, a.start.size(), a.start) == 0;
    });
  };
  auto answer = fits(true);
  if (answer == standing_.end()) answer = fits(false);
  if (answer == standing_.end()) return false;
  // Answered here and now, so that the script's own steps never wait on a
  // frame the player may send at any moment.
  if (fromClient) ++answered_;
  // Keeps the latest request of each code. It must come before the replies are built, since they
  // may copy bytes from this very request.
  if (!body.empty()) taken_[uint8_t(body[0])] = body;
  auto due = std::chrono::steady_clock::now();
  for (const TAnswer& r : answer->replies) {
    TLater later;
    // Delays add up along the list: 100, 0 and 50 fall due after 100, 100 and 150 ms. That is why
    // a reply without a delay goes out at once only if nothing is waiting in later_.
    due += std::chrono::milliseconds(r.delayMs);
    later.due = due;
    if (r.standIn) {
      later.standIn = r.body;
      later.receivedAt = received_.size();
    } else {
      later.bytes = WireScramble(WireFrame(BodyWithCopies(r.body, r.copies)), key_);
      if (r.delayMs == 0 && later_.empty()) {
        answers_ += later.bytes;
        continue;
      }
    }
    // Kept in the order they fall due, behind what waits already.
    auto at = later_.end();
    while (at != later_.begin() && std::prev(at)->due > due) --at;
    later_.insert(at, std::move(later));
  }
  if (!answer->nextStage.empty()) stage_ = answer->nextStage;
  answer->spent = answer->once;
  if (answer->also && fromClient) pending_.push_back(std::move(body));
  return true;
}

// reading_ stays up until the answers are written, so WaitOwingNothing cannot return between
// taking a request and sending its answer.
void TScriptedServer::ReadAvailable() {
  {
    std::lock_guard<std::mutex> g(lock_);
    reading_ = true;
  }
  ReadAndAnswer();
  std::lock_guard<std::mutex> g(lock_);
  reading_ = false;
  changed_.notify_all();
}

void TScriptedServer::ReadAndAnswer() {
  char buf[4096];
  for (;;) {
    const ssize_t n = ::recv(connFd_, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      std::string answers;
      {
        std::lock_guard<std::mutex> g(lock_);
        // Unscrambled piece by piece as the reads happen to fall, which relies on the scramble
        // being its own inverse and not depending on where a piece begins.
        inbox_ += WireScramble(std::string(buf, size_t(n)), key_);
        Parse();
        answers.swap(answers_);
        changed_.notify_all();
      }
      if (!answers.empty()) WriteAll(answers);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n < 0 && errno == EINTR) continue;
    CloseConnection();
    std::lock_guard<std::mutex> g(lock_);
    peerClosed_ = true;
    inbox_.clear();
    changed_.notify_all();
    return;
  }
}

// Call with the lock held. Each copy's place counts in the body as given, and added shifts it past
// the pieces already put in, so copies must be listed in rising order. With 4 bytes inserted at 2,
// a copy meant for 4 goes in at 8.
std::string TScriptedServer::BodyWithCopies(const std::string& given,
                                            const std::vector<TCopy>& copies) {
  std::string body = given;
  size_t added = 0;
  for (const TCopy& c : copies) {
    const auto it = taken_.find(c.code);
    const size_t size = it == taken_.end() ? 0 : it->second.size();
    const size_t count = c.count == ToEnd ? (c.from <= size ? size - c.from : 0) : c.count;
    // Zeros of the length asked for stand in when the request is too short, so that what follows
    // keeps its offset.
    std::string piece(count, '\0');
    if (c.from + count <= size && (c.count != ToEnd || c.from <= size))
      piece = it->second.substr(c.from, count);
    else
      // The request's bytes are not shown: a body may carry a password.
      failures_.push_back("a reply copies bytes " + std::to_string(c.from) + " to " +
                          std::to_string(c.from + count) + " of a request " +
                          Hex(std::string(1, char(c.code))) + " of " + std::to_string(size) +
                          " bytes");
    body.insert(std::min(c.at + added, body.size()), piece);
    added += piece.size();
  }
  return body;
}

// Returns false if the step must be tried again. It works on Run's copy, so changes to the step
// are lost between tries; a pause therefore keeps its end in pauseEnd_.
bool TScriptedServer::TryStep(TStep& step) {
  switch (step.kind) {
    case TStep::TKind::Expect: {
      std::lock_guard<std::mutex> g(lock_);
      if (pending_.empty()) return false;
      std::string got = std::move(pending_.front());
      pending_.pop_front();
      // A wrong frame is recorded and used up, and the script moves on to its next step.
      if (got != step.bytes) failures_.push_back(Mismatch(step.bytes, got));
      if (!got.empty()) taken_[uint8_t(got[0])] = std::move(got);
      return true;
    }
    case TStep::TKind::Request: {
      std::lock_guard<std::mutex> g(lock_);
      // Frames that do not match are dropped for good and counted. If none matches, the step stays
      // and looks at the frames that come later.
      while (!pending_.empty()) {
        std::string got = std::move(pending_.front());
        pending_.pop_front();
        if (got.compare(0, step.bytes.size(), step.bytes) == 0) {
          if (!got.empty()) taken_[uint8_t(got[0])] = std::move(got);
          return true;
        }
        ++passedOver_;
      }
      return false;
    }
    case TStep::TKind::Write: {
      if (!step.copies.empty()) {
        std::lock_guard<std::mutex> g(lock_);
        step.bytes = WireScramble(WireFrame(BodyWithCopies(step.bytes, step.copies)), key_);
        step.copies.clear();
      }
      size_t from = 0;
      // Cuts that do not rise or lie past the end are skipped: 4, 4 and 99 on 20 bytes send pieces
      // of 4 and 16.
      std::vector<size_t> cuts = step.splitAt;
      cuts.push_back(step.bytes.size());
      for (size_t cut : cuts) {
        if (cut <= from || cut > step.bytes.size()) continue;
        if (from > 0) SleepMs(PieceGapMs);
        if (!WriteAll(step.bytes.substr(from, cut - from))) break;
        from = cut;
      }
      return true;
    }
    case TStep::TKind::Drip:
      for (size_t i = 0; i < step.bytes.size(); ++i) {
        if (i > 0) SleepMs(PieceGapMs / 3);
        if (!WriteAll(step.bytes.substr(i, 1))) break;
      }
      return true;
    case TStep::TKind::Drop: {
      CloseConnection();
      std::lock_guard<std::mutex> g(lock_);
      inbox_.clear();
      peerClosed_ = true;
      return true;
    }
    case TStep::TKind::Pause: {
      // Not a sleep: the loop goes on reading the connection until the
      // pause is over, so that what the client sends meanwhile is taken
      // (a long script of pauses would otherwise leave it unread).
      const auto now = std::chrono::steady_clock::now();
      if (!pausing_) {
        pausing_ = true;
        pauseEnd_ = now + std::chrono::milliseconds(step.ms);
      }
      if (now < pauseEnd_) return false;
      pausing_ = false;
      return true;
    }
  }
  return true;
}

void TScriptedServer::SendDue() {
  std::string bytes;
  {
    std::lock_guard<std::mutex> g(lock_);
    const auto now = std::chrono::steady_clock::now();
    while (!later_.empty() && later_.front().due <= now) {
      TLater due = std::move(later_.front());
      later_.pop_front();
      if (due.standIn.empty()) {
        bytes += due.bytes;
        continue;
      }
      // The client's silence: a body of the stand-in's code since the
      // answer was given means the client has spoken for itself.
      bool spoken = false;
      // Parse stores a frame in received_ before answering it, so receivedAt is the index of the
      // first frame after the one answered.
      for (size_t i = due.receivedAt; i < received_.size() && !spoken; ++i)
        spoken = !received_[i].empty() && received_[i][0] == due.standIn[0];
      if (spoken || connFd_ < 0) continue;
      // Handled as if the client had sent it, but not counted in answered_ nor left for the
      // script.
      Answer(due.standIn, false);
      bytes += answers_;
      answers_.clear();
    }
    if (bytes.empty()) return;
    // Raised under the same lock that emptied later_, so OwesLocked sees no gap before the bytes
    // are written.
    writingDue_ = true;
  }
  if (connFd_ >= 0) WriteAll(bytes);
  std::lock_guard<std::mutex> g(lock_);
  writingDue_ = false;
  changed_.notify_all();
}

void TScriptedServer::Run() {
  for (;;) {
    TStep step;
    bool haveStep = false;
    bool hold = false;
    {
      std::lock_guard<std::mutex> g(lock_);
      if (stop_) return;
      hold = holdReading_;
      if (!steps_.empty() && (connFd_ >= 0 || !StepNeedsConnection(steps_.front()))) {
        // A copy, so that other threads can add steps while it runs. The original stays at the
        // front until it is done, which keeps WaitIdle waiting.
        step = steps_.front();
        haveStep = true;
        running_ = true;
      }
    }
    if (haveStep) {
      const bool ran = TryStep(step);
      std::lock_guard<std::mutex> g(lock_);
      if (ran) steps_.pop_front();
      running_ = false;
      changed_.notify_all();
      if (ran) continue;
    }

    SendDue();
    // The listening socket is polled only while no connection is open; a second client waits in
    // the backlog. Under a hold the connection is left out, as its unread bytes would make poll
    // return at once, over and over.
    pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {connFd_ >= 0 ? connFd_ : listenFd_, POLLIN, 0}};
    const nfds_t count = connFd_ >= 0 && hold ? 1 : 2;
    if (::poll(fds, count, PollMs) <= 0) continue;
    if (fds[0].revents & POLLIN) {
      uint64_t count = 0;
      [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
    }
    // Any event counts, not just POLLIN: a hang-up or error must reach the read, which closes the
    // connection.
    if (count < 2 || fds[1].revents == 0) continue;
    if (connFd_ >= 0) {
      ReadAvailable();
    } else {
      const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      const int one = 1;
      // Without this the system could hold back small pieces and join them, undoing the splits.
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      std::lock_guard<std::mutex> g(lock_);
      connFd_ = fd;
      ++connections_;
      peerClosed_ = false;
      inbox_.clear();
      // Frames, copies, stage and delayed answers belong to one connection and must not leak into
      // the next. received_, failures_ and the counters carry on.
      pending_.clear();
      taken_.clear();
      stage_.clear();
      later_.clear();
      for (TStanding& a : standing_) a.spent = false;
      if (repeat_) {
        steps_ = repeated_;
        // Otherwise a pause begun under the old script would lend its end time to the first pause
        // of the new one.
        pausing_ = false;
      }
      changed_.notify_all();
    }
  }
}
