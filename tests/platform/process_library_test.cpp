#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/application.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/process.h"
#include "tests/kit/x_server.h"
#include "tools/program_folder.h"

namespace {

// Children of this process that have ended and that nobody waited for.
int ZombieChildren() {
  int zombies = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end;
       it.increment(ec)) {
    std::ifstream stat(it->path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(line.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = 0;
    if (fields >> state >> parent && parent == getpid() && state == 'Z') ++zombies;
  }
  return zombies;
}

bool Ignored(int signal, const std::string& sigIgnHex) {
  return (std::stoull(sigIgnHex, nullptr, 16) >> (signal - 1)) & 1;
}

TEST(StartProgram, LeavesSignalsAloneAndTheLoopReapsOnlyWhatItStarted) {
  struct sigaction childBefore {};
  sigaction(SIGCHLD, nullptr, &childBefore);
  ProgramFolder game;
  // The program reports which signals it ignores; it must ignore none of
  // those the client ignores.
  game.Write("Patch.EXE", "#!/bin/sh\ngrep SigIgn: /proc/$$/status | cut -f2 > ignored.txt\n");
  chmod(game.PathOf("Patch.EXE").c_str(), 0755);
  struct sigaction ignore {
  }, usr1Before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGUSR1, &ignore, &usr1Before);
  const bool started = StartProgram("Patch.EXE");
  sigaction(SIGUSR1, &usr1Before, nullptr);
  ASSERT_TRUE(started);
  {
    // A child the test kit starts after the program and waits for itself.
    XServerSession server(320, 240);
    ASSERT_TRUE(server.Ok()) << "Xvfb did not start";
    // A child of someone else's that has ended: the loop must leave it to
    // its owner's wait.
    const pid_t other = fork();
    if (other == 0) _exit(7);
    ASSERT_GT(other, 0);
    siginfo_t ended{};
    ASSERT_EQ(waitid(P_PID, id_t(other), &ended, WEXITED | WNOWAIT), 0);
    TApplication app;
    EXPECT_TRUE(app.ProcessMessagesUntil([] { return StartedProgramsRunning() == 0; }, 20000));
    int status = 0;
    EXPECT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
  }
  EXPECT_EQ(ZombieChildren(), 0);

  const std::string ignored = game.Read("ignored.txt");
  ASSERT_FALSE(ignored.empty());
  EXPECT_FALSE(Ignored(SIGUSR1, ignored)) << ignored;
  EXPECT_FALSE(Ignored(SIGCHLD, ignored)) << ignored;

  struct sigaction childAfter {};
  sigaction(SIGCHLD, nullptr, &childAfter);
  EXPECT_EQ(childAfter.sa_handler, childBefore.sa_handler);
  EXPECT_EQ(childAfter.sa_flags, childBefore.sa_flags);
}

TEST(StartProgram, RunsOnlyFilesOfTheProgramFolderWithoutAShell) {
  ProgramFolder game;
  // The argument would run a command if anything went through a shell.
  game.Write("Update.EXE", "#!/bin/sh\necho \"$1\" > started.txt\n");
  chmod(game.PathOf("Update.EXE").c_str(), 0755);
  ASSERT_TRUE(StartProgram("update.exe", {"a; touch injected"}));
  for (int i = 0; i < 200 && !game.Exists("started.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (int i = 0; i < 50 && game.Read("started.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(game.Read("started.txt"), "a; touch injected\n");
  EXPECT_FALSE(game.Exists("injected"));

  EXPECT_FALSE(StartProgram("Missing.EXE"));
  EXPECT_FALSE(StartProgram("../Update.EXE"));
  EXPECT_FALSE(StartProgram("/bin/true"));
}

TEST(SharedLibrary, LoadsByNameBesideTheProgramFirst) {
  ProgramFolder game;
  TSharedLibrary lib;
  ASSERT_TRUE(lib.Load("libm.so.6")) << lib.Error();
  EXPECT_NE(lib.Symbol("cos"), nullptr);
  EXPECT_EQ(lib.Symbol("no_such_symbol_here"), nullptr);

  // One the program has loaded already, under another name beside the
  // program: found without being opened again, and its calls still asked of it.
  std::string loaded;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("/libm.so") == std::string::npos) return 0;
        *static_cast<std::string*>(data) = name;
        return 1;
      },
      &loaded);
  ASSERT_FALSE(loaded.empty());
  std::filesystem::create_symlink(loaded, game.PathOf("libmaths.so"));
  TSharedLibrary linked;
  ASSERT_TRUE(linked.Load("libmaths.so")) << linked.Error();
  EXPECT_TRUE(linked.Loaded());
  EXPECT_EQ(linked.Symbol("cos"), dlsym(RTLD_DEFAULT, "cos"));
  linked.Free();
  EXPECT_FALSE(linked.Loaded());

  TSharedLibrary missing;
  EXPECT_FALSE(missing.Load("libno-such-library.so"));
  EXPECT_FALSE(missing.Error().empty());
  EXPECT_EQ(missing.Symbol("cos"), nullptr);
}

}  // namespace
