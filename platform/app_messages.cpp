/*
 * Passes messages of three 32-bit numbers between a user's running copies of the program, over
 * Unix datagram sockets that share one folder. Each object binds a socket file of its own there,
 * and the folder listing serves as the register of copies: Broadcast sends to each socket file it
 * finds, its own included. Receive empties the queue when the application's watch reports data and
 * hands accepted messages to the callback. The destructor takes the socket file away again.
 */
#include "platform/app_messages.h"

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/backend.h"

namespace {
constexpr size_t AppMessageSize = 12;  // message, then both parameters, 32 bits each
constexpr const char* AppMessageSuffix = ".sock";

// Keeps several objects in one process apart: process 4711 gets 4711-0.sock, then 4711-1.sock.
std::atomic<uint32_t> appMessageSerial{0};

void PutLe32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = uint8_t(v >> (8 * i));
}
uint32_t GetLe32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// The folder exists (made when missing), is a real folder, not a link, owned
// by the user and open to no one else.
bool AppMessageFolderIsPrivate(const std::string& folder) {
  if (folder.empty()) return false;
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat looks at a link itself, where stat would follow it and judge the folder behind it.
  if (lstat(folder.c_str(), &st) != 0) return false;
  // 077 covers the group and other bits: 0700 passes, 0750 leaves 050 and fails.
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

bool AppMessageAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // The terminating zero needs room too. A path that is too long is refused, since a shortened one
  // would name a different socket.
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

std::string TAppMessages::DefaultFolder() {
  // With the process id in the name, headless runs do not hear each other. The destructor compares
  // folder_ with this result to decide on removing the folder.
  if (HeadlessBackend())
    return "/tmp/client-copies-" + std::to_string(geteuid()) + "-" + std::to_string(getpid());
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
    return std::string(runtime) + "/client-copies";
  return "/tmp/client-copies-" + std::to_string(geteuid());
}

TAppMessages::TAppMessages(TReceived received, std::string folder)
    : received_(std::move(received)), folder_(std::move(folder)) {
  if (!AppMessageFolderIsPrivate(folder_)) return;
  path_ = folder_ + "/" + std::to_string(getpid()) + "-" + std::to_string(appMessageSerial++) +
          AppMessageSuffix;
  sockaddr_un address{};
  if (!AppMessageAddress(path_, address)) {
    path_.clear();
    return;
  }
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    path_.clear();
    return;
  }
  // The sender's credentials come with each datagram: only the user's own copies are heard.
  const int on = 1;
  // Process ids come round again, and a leftover file of the same name would make bind fail.
  unlink(path_.c_str());
  // Credentials are switched on before bind gives the socket its name, so no datagram can arrive
  // without them.
  if (setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
      bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    path_.clear();
    return;
  }
  fd_ = fd;
  if (Application)
    watch_ = Application->AddFdWatch(fd_, true, false, [this](bool readable, bool, bool) {
      if (readable) Receive();
    });
}

TAppMessages::~TAppMessages() {
  // The watch's callback holds this object, so it goes before the descriptor is closed and the
  // object ends.
  if (watch_ != 0 && Application) Application->RemoveFdWatch(watch_);
  if (fd_ >= 0) close(fd_);
  if (!path_.empty()) unlink(path_.c_str());
  // The headless folder is this process's alone: it goes with its last copy.
  if (HeadlessBackend() && folder_ == DefaultFolder()) rmdir(folder_.c_str());
}

void TAppMessages::Receive() {
  for (;;) {
    // One byte more than a message, so that a longer datagram shows a length of 13 and is not
    // taken for a whole one.
    uint8_t data[AppMessageSize + 1];
    iovec io{data, sizeof data};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    msghdr m{};
    m.msg_iov = &io;
    m.msg_iovlen = 1;
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    const ssize_t n = recvmsg(fd_, &m, MSG_DONTWAIT);
    // The usual way out: the queue is empty. Other errors end the loop as well.
    if (n < 0) return;
    // Stays false when no credentials are found, so such a datagram is dropped.
    bool own = false;
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
      if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_CREDENTIALS ||
          c->cmsg_len < CMSG_LEN(sizeof(ucred)))
        continue;
      ucred who{};
      std::memcpy(&who, CMSG_DATA(c), sizeof who);
      own = who.uid == geteuid();
    }
    // Anything but a whole message of the user's own copies is dropped.
    if (!own || size_t(n) != AppMessageSize || (m.msg_flags & MSG_TRUNC)) continue;
    // The callback runs inside the loop and must not destroy this object: the next round reads fd_
    // again.
    if (received_) received_(GetLe32(data), GetLe32(data + 4), GetLe32(data + 8));
  }
}

int32_t TAppMessages::Broadcast(uint32_t message, uint32_t wParam, uint32_t lParam) {
  if (fd_ < 0) return 0;
  uint8_t data[AppMessageSize];
  PutLe32(data, message);
  PutLe32(data + 4, wParam);
  PutLe32(data + 8, lParam);
  // Names are gathered before sending, because the loop below may delete files from the folder
  // being listed.
  std::vector<std::string> targets;
  if (DIR* dir = opendir(folder_.c_str())) {
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (EndsWith(name, AppMessageSuffix)) targets.push_back(folder_ + "/" + name);
    }
    closedir(dir);
  }
  int32_t reached = 0;
  for (const std::string& target : targets) {
    sockaddr_un address{};
    if (!AppMessageAddress(target, address)) continue;
    // Does not wait: a copy whose queue is full misses this message, is not counted and keeps its
    // socket file.
    const ssize_t sent = sendto(fd_, data, sizeof data, MSG_DONTWAIT | MSG_NOSIGNAL,
                                reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (sent == ssize_t(sizeof data)) {
      ++reached;
    } else if (sent < 0 && errno == ECONNREFUSED) {
      // Nobody listens there any more: a copy that ended without tidying up.
      unlink(target.c_str());
    }
  }
  // Counts datagrams queued, the sender's own among them, not messages acted on.
  return reached;
}
