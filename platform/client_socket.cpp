/*
 * Takes one non-blocking IPv4 connection through Closed, Connecting and Connected. Open starts the
 * attempt and registers a watch with the application's loop; OnReady then finishes the connect,
 * gathers arriving bytes in received_ and closes on an error or the peer's end. Open and Teardown
 * both raise generation_, and deferred calls carry the generation they were made for, so those of
 * an earlier connection are dropped. Application must exist before Open is called.
 */
#include "platform/client_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/application.h"

namespace {
// A read event takes at most this much at once, so that a peer that sends
// without pause cannot hold the main loop.
constexpr size_t ReadChunk = 64 * 1024;
constexpr size_t ReadPerEvent = 256 * 1024;

std::string Dotted(const sockaddr_in& a) {
  char buf[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &a.sin_addr, buf, sizeof buf);
  return buf;
}

bool Resolve(const std::string& address, const std::string& host, in_addr& out, int& error) {
  // A malformed Address fails with EINVAL; there is no fall back to Host.
  if (!address.empty()) {
    if (inet_pton(AF_INET, address.c_str(), &out) == 1) return true;
    error = EINVAL;
    return false;
  }
  if (host.empty()) {
    error = EDESTADDRREQ;
    return false;
  }
  if (inet_pton(AF_INET, host.c_str(), &out) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
  if (rc != 0 || list == nullptr) {
    error = EHOSTUNREACH;
    return false;
  }
  // Takes the first result. The cast holds because the hints ask for AF_INET only.
  out = reinterpret_cast<sockaddr_in*>(list->ai_addr)->sin_addr;
  freeaddrinfo(list);
  return true;
}
}  // namespace

// self_ is a shared cell holding this object's pointer. Posted errors keep a weak reference to it,
// so one that runs after the destructor finds nothing to call.
TClientSocket::TClientSocket() : self_(std::make_shared<TClientSocket*>(this)) {}

TClientSocket::~TClientSocket() {
  *self_ = nullptr;
  OnDisconnect = nullptr;
  Teardown();
}

bool TClientSocket::Active() const {
  return state_ != TState::Closed;
}

bool TClientSocket::Connected() const {
  return state_ == TState::Connected;
}

void TClientSocket::SetActive(bool value) {
  if (value)
    Open();
  else
    Close();
}

void TClientSocket::Teardown() {
  // The watch goes before the descriptor is closed: the system may reuse the number, and the loop
  // would then poll somebody else's file.
  if (watch_ != 0 && Application) Application->RemoveFdWatch(watch_);
  watch_ = 0;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  state_ = TState::Closed;
  ++generation_;
}

void TClientSocket::Open() {
  if (Active()) return;
  received_.clear();
  remoteAddress_.clear();
  localAddress_.clear();
  ++generation_;

  in_addr target{};
  int error = 0;
  if (!Resolve(Address, Host, target, error)) {
    // Connecting although there is no socket: ReportError ignores a closed one, and the lookup
    // failure would go unheard.
    state_ = TState::Connecting;
    PostError(eeLookup, error);
    return;
  }
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    state_ = TState::Connecting;
    PostError(eeConnect, errno);
    return;
  }
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(Port);
  to.sin_addr = target;
  state_ = TState::Connecting;
  const uint32_t generation = generation_;
  watch_ = Application->AddFdWatch(fd_, false, true, [this, generation](bool r, bool w, bool e) {
    OnReady(generation, r, w, e);
  });
  // EINPROGRESS is the normal answer. Even a connect that succeeds at once is completed by the
  // watch, when the socket turns writable, so OnConnect still comes from the loop.
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 &&
      errno != EINPROGRESS) {
    const int error = errno;
    StopWatching();
    PostError(eeConnect, error);
  }
}

void TClientSocket::Close() {
  const bool wasConnected = state_ == TState::Connected;
  if (state_ == TState::Closed) return;
  Teardown();
  // Comes last, with the state already Closed, so the handler may call Open again.
  if (wasConnected && OnDisconnect) OnDisconnect(*this);
}

void TClientSocket::PostError(TErrorEvent kind, int code) {
  const uint32_t generation = generation_;
  std::weak_ptr<TClientSocket*> weak = self_;
  Application->Post([weak, generation, kind, code] {
    auto alive = weak.lock();
    if (!alive || *alive == nullptr) return;
    (*alive)->ReportError(generation, kind, code);
  });
}

// The first check drops an error whose connection was closed or replaced before the post ran; the
// last one spares a new connection that the handler opened.
void TClientSocket::ReportError(uint32_t generation, TErrorEvent kind, int code) {
  if (generation != generation_ || state_ == TState::Closed) return;
  int errorCode = code;
  if (OnError) OnError(*this, kind, errorCode);
  // Whatever the handler did, the connection does not survive its error.
  if (generation == generation_) Close();
}

void TClientSocket::OnReady(uint32_t generation, bool readable, bool writable, bool error) {
  if (generation != generation_) return;
  if (state_ == TState::Connecting) {
    if (writable || error || readable) FinishConnect();
    return;
  }
  if (state_ != TState::Connected) return;
  // Data is read before the error is looked at, so bytes that came ahead of a failure still reach
  // OnRead. That handler may close the socket, hence the second generation check.
  if (readable) ReadAvailable(generation);
  if (generation != generation_) return;
  if (error) {
    int soError = 0;
    socklen_t len = sizeof soError;
    getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len);
    ReportError(generation, eeGeneral, soError != 0 ? soError : EIO);
  }
}

void TClientSocket::StopWatching() {
  // The failed attempt keeps its descriptor until the error is reported, but
  // the loop must not wake for it again meanwhile.
  if (watch_ != 0) Application->RemoveFdWatch(watch_);
  watch_ = 0;
}

void TClientSocket::FinishConnect() {
  int soError = 0;
  socklen_t len = sizeof soError;
  // SO_ERROR holds the outcome of the background connect; zero means no error.
  if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len) != 0) soError = errno;
  if (soError != 0) {
    StopWatching();
    PostError(eeConnect, soError);
    return;
  }
  sockaddr_in peer{}, local{};
  socklen_t plen = sizeof peer, llen = sizeof local;
  if (getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &plen) != 0) {
    const int error = errno;
    StopWatching();
    PostError(eeConnect, error);
    return;
  }
  getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &llen);
  remoteAddress_ = Dotted(peer);
  localAddress_ = Dotted(local);
  state_ = TState::Connected;
  // Write interest ends here: a connected socket is writable nearly all the time and would keep
  // the loop from sleeping.
  Application->ChangeFdWatch(watch_, true, false);
  if (OnConnect) OnConnect(*this);
}

void TClientSocket::ReadAvailable(uint32_t generation) {
  bool ended = false;
  int failure = 0;
  size_t taken = 0;
  char buf[ReadChunk];
  // Whatever is left beyond the limit stays in the system's buffer, and poll reports the socket
  // readable again next turn.
  while (taken < ReadPerEvent) {
    const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n > 0) {
      received_.append(buf, size_t(n));
      taken += size_t(n);
      continue;
    }
    if (n == 0) {
      ended = true;
    } else if (errno == EINTR) {
      continue;
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
      failure = errno;
    }
    break;
  }
  // Runs once for all the bytes gathered, and before Close, so the last data arrives ahead of
  // OnDisconnect. Bytes the handler leaves stay in received_.
  if (!received_.empty() && OnRead) OnRead(*this);
  if (generation != generation_) return;
  if (failure != 0) {
    ReportError(generation, eeReceive, failure);
  } else if (ended) {
    Close();
  }
}

int TClientSocket::SendBuf(const void* data, int count) {
  if (state_ != TState::Connected) return 0;
  if (count <= 0) return 0;
  for (;;) {
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a signal that
    // would end the process. Fewer than count bytes may be accepted; sending the rest is up to the
    // caller.
    const ssize_t n = ::send(fd_, data, size_t(count), MSG_NOSIGNAL);
    if (n >= 0) return int(n);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return -1;
    PostError(eeSend, errno);
    return -1;
  }
}

int TClientSocket::SendText(const std::string& text) {
  return SendBuf(text.data(), int(text.size()));
}

std::string TClientSocket::ReceiveText() {
  std::string s;
  s.swap(received_);
  return s;
}

// Takes at most count bytes and keeps the others: with 10 waiting and a count of 4 it returns 4
// and leaves 6.
int TClientSocket::ReceiveBuf(void* out, int count) {
  if (count <= 0) return 0;
  const size_t n = std::min(size_t(count), received_.size());
  std::memcpy(out, received_.data(), n);
  received_.erase(0, n);
  return int(n);
}

int TClientSocket::ReceiveLength() const {
  return int(received_.size());
}
