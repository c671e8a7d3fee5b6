// Files under user are replaced whole or not at all: a client killed between
// writing the new settings and putting them in place, or one whose disk is
// full, leaves the old file as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "hud/settings_file.h"
#include "platform/files.h"
#include "tests/kit/temp_folder.h"

namespace {

const std::string OldText = "User=5001\r\ninfoDisplayA=3\r\nemotion2=7\r\n";

class SettingsWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppPath(folder_.Folder());
    path_ = SettingsFilePath(5001);
    ForceDirectories(ExtractFilePath(path_));
    ASSERT_TRUE(WriteWholeFile(path_, OldText));
  }
  // A new file far longer than the old, so that any piece of it would show.
  static TSettingsFile NewFile() {
    TSettingsFile f;
    for (int i = 0; i < 4000; ++i) f.Set("key" + std::to_string(i), std::to_string(i));
    return f;
  }
  // Runs the writer in a child process, as the client runs it, and gives its wait status.
  template <typename F>
  int InChild(F body) {
    const pid_t pid = fork();
    if (pid == 0) {
      body();
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  std::string Contents() const {
    std::string text;
    ReadWholeFile(path_, text);
    return text;
  }
  // Nothing but the settings file stays in its folder.
  size_t FilesInFolder() const {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(ResolvePath(ExtractFilePath(path_))))
      n += e.is_regular_file() ? 1 : 0;
    return n;
  }

  TempFolder folder_;
  std::string path_;
};

TEST_F(SettingsWrite, AKillBetweenTheWriteAndTheRenameLeavesTheOldFileWhole) {
  const int status = InChild([this] {
    AtomicWriteBeforeRename = [](const std::string&) { raise(SIGKILL); };
    NewFile().Save(path_);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(Contents(), OldText);
  // The next write of the client puts the new contents in place whole.
  ASSERT_TRUE(NewFile().Save(path_));
  EXPECT_EQ(Contents(), NewFile().Text());
}

TEST_F(SettingsWrite, AFullDiskLeavesTheOldFileWholeAndNoPieceBesideIt) {
  const int status = InChild([this] {
    // The disk takes only a few bytes more.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit small{512, 512};
    setrlimit(RLIMIT_FSIZE, &small);
    _exit(NewFile().Save(path_) ? 1 : 0);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write is told as failed";
  EXPECT_EQ(Contents(), OldText);
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
