#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "platform/files.h"

extern char** environ;

namespace {
// The programs this process started and has not reaped yet. Only these are
// waited for: the toolkit waits for children of its own (GLib's child watches,
// the browser's helper processes) and must find them still there.
std::mutex g_startedLock;
std::vector<pid_t> g_started;

// The started program begins with every signal at its default disposition,
// whatever the client or a library has done with them here.
struct TSpawnAttributes {
  posix_spawnattr_t attr{};
  TSpawnAttributes() {
    posix_spawnattr_init(&attr);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  }
  ~TSpawnAttributes() { posix_spawnattr_destroy(&attr); }
};
}  // namespace

bool StartProgram(const std::string& relativeFile, const std::vector<std::string>& args) {
  const std::string contained = ContainedPath(relativeFile);
  if (contained.empty()) return false;
  const std::string file = ResolvePath(contained);
  struct stat st {};
  if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;

  std::vector<std::string> argStrings;
  argStrings.push_back(file);
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string folder = ResolvePath(AppPath);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  const TSpawnAttributes attributes;
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, file.c_str(), &actions, &attributes.attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  std::lock_guard<std::mutex> lock(g_startedLock);
  g_started.push_back(pid);
  return true;
}

void ReapStartedPrograms() {
  std::lock_guard<std::mutex> lock(g_startedLock);
  std::erase_if(g_started, [](pid_t pid) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // -1: someone else reaped it after all; nothing is left to wait for.
    return done == pid || done < 0;
  });
}

size_t StartedProgramsRunning() {
  std::lock_guard<std::mutex> lock(g_startedLock);
  return g_started.size();
}
