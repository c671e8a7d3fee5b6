// The real program forbids core files as it starts, so that no crash writes
// what the player typed into the game folder; Setup.ini's CoreDumps allows
// them again. Seen from outside, in the core size limit of the running
// program, while its first window stands.
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/client_e2e_fixture.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;

constexpr rlim_t StartLimit = 1 << 20;

// The soft core size limit of process pid, as /proc tells it; empty when
// the process is gone.
std::string CoreLimitOf(const std::string& pid) {
  std::ifstream limits("/proc/" + pid + "/limits");
  std::string line;
  while (std::getline(limits, line)) {
    if (line.rfind("Max core file size", 0) != 0) continue;
    std::istringstream fields(line.substr(18));
    std::string soft;
    fields >> soft;
    return soft;
  }
  return "";
}

struct CoreCase {
  const char* name;
  const char* setting;  // the line in Setup.ini's System section
  bool allowed;         // the running program keeps the limit it started with
};
void PrintTo(const CoreCase& c, std::ostream* os) {
  *os << c.name;
}

class CoreDumpE2E : public ClientE2E, public ::testing::WithParamInterface<CoreCase> {
 protected:
  void SetUp() override {
    ClientE2E::SetUp();
    if (HasFatalFailure()) return;
    game_.Write("Sinfo.txt", "WindowScreen\r\n\r\n");
    game_.Write("txt/AgreeT.txt", "Agreement line\r\n");
    // Nothing listens on port 1: the status connection fails quietly.
    game_.Write("Setup.ini", std::string("[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n") +
                                 GetParam().setting + "\r\n");
    WriteSampleTables(game_.Folder());
    // The program starts with a limit that lets cores be written, which it
    // inherits from this test.
    getrlimit(RLIMIT_CORE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = saved_.rlim_max == RLIM_INFINITY || saved_.rlim_max > StartLimit
                         ? StartLimit
                         : saved_.rlim_max;
    setrlimit(RLIMIT_CORE, &limit);
    startLimit_ = std::to_string(limit.rlim_cur);
  }
  void TearDown() override {
    ClientE2E::TearDown();
    setrlimit(RLIMIT_CORE, &saved_);
  }
  rlimit saved_{};
  std::string startLimit_;
};

TEST_P(CoreDumpE2E, TheRunningProgramsCoreLimitFollowsTheSetting) {
  // The address sanitizer forbids cores of its own unless told not to; the
  // player's build ignores the option.
  Start("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=disable_coredump=0");
  ASSERT_NE(WaitWindow(AgreementTitle), 0u) << "no agreement window";
  std::string pid;
  std::ifstream(game_.Folder() + "client.pid") >> pid;
  ASSERT_FALSE(pid.empty());
  EXPECT_EQ(CoreLimitOf(pid), GetParam().allowed ? startLimit_ : "0");
}

INSTANTIATE_TEST_SUITE_P(Settings, CoreDumpE2E,
                         ::testing::Values(CoreCase{"Default", "", false},
                                           CoreCase{"Allowed", "CoreDumps=1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
