#include "tests/kit/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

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
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (hadDisplay_)
    setenv("DISPLAY", oldDisplay_.c_str(), 1);
  else
    unsetenv("DISPLAY");
}
