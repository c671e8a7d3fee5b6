#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

extern char** environ;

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

  // Children that end are reaped by the system; the game never waits for them.
  signal(SIGCHLD, SIG_IGN);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string folder = ResolvePath(AppPath);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, file.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0;
}
