#include "tests/kit/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// A connection to the server's local socket (the abstract one Xvfb opens on Linux, else the
// one in /tmp/.X11-unix), closed at once: the server wakes to take it, whatever it is waiting
// for.
void XServerWake(const std::string& display) {
  const std::string path = "/tmp/.X11-unix/X" + display.substr(1);
  for (const bool abstract : {true, false}) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    std::memcpy(address.sun_path + offset, path.data(),
                std::min(path.size(), sizeof address.sun_path - 1 - offset));
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    if (connected) return;
  }
}
}  // namespace

XServerSession::XServerSession(int width, int height, bool resets) {
  if (const char* d = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    oldDisplay_ = d;
  }
  int pipefd[2];
  if (pipe(pipefd) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(pipefd[1]);
  std::vector<std::string> args = {"Xvfb", "-displayfd", fd,          "-screen",
                                   "0",    screen,       "-nolisten", "tcp"};
  if (!resets) args.push_back("-noreset");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // The server must not outlive the test, even one that aborts, and must not
    // hold the test's output open: CTest waits for that output to close.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(pipefd[0]);
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
      dup2(devNull, 0);
      dup2(devNull, 1);
      dup2(devNull, 2);
    }
    execvp("Xvfb", argv.data());
    _exit(127);
  }
  close(pipefd[1]);
  if (pid < 0) {
    close(pipefd[0]);
    return;
  }
  pid_ = pid;
  // Xvfb writes the display number it chose once it accepts connections.
  std::string number;
  pollfd p{pipefd[0], POLLIN, 0};
  while (poll(&p, 1, 10000) > 0) {
    char c;
    if (read(pipefd[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(pipefd[0]);
  if (number.empty()) return;
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
}

XServerSession::~XServerSession() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Xvfb's handler only marks the stop, which its loop reads before it sleeps until the next
    // request or timer: a signal that comes between the two leaves it asleep with the stop
    // marked, for as long as its screen saver's ten minutes (a busy machine does that now and
    // then). A client that comes after the signal wakes it, and it then stops.
    if (!display_.empty()) XServerWake(display_);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (hadDisplay_)
    setenv("DISPLAY", oldDisplay_.c_str(), 1);
  else
    unsetenv("DISPLAY");
}
