// The real program forbids core files as it starts, so that no crash writes
// what the player typed into the game folder; Setup.ini's CoreDumps allows
// them again. Seen from outside, in the core size limit of the running
// program, while its first window stands.
#include <fstream>
#include <memory>
#include <string>

#include "tests/app/client_e2e_fixture.h"
#include "tests/kit/core_limit.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;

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
    limit_ = std::make_unique<ScopedCoreLimit>();
  }
  void TearDown() override {
    ClientE2E::TearDown();
    limit_.reset();
  }
  std::unique_ptr<ScopedCoreLimit> limit_;
};

TEST_P(CoreDumpE2E, TheRunningProgramsCoreLimitFollowsTheSetting) {
  // The address sanitizer forbids cores of its own unless told not to; the
  // player's build ignores the option.
  Start("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=disable_coredump=0");
  ASSERT_NE(WaitWindow(AgreementTitle), 0u) << "no agreement window";
  std::string pid;
  std::ifstream(game_.Folder() + "client.pid") >> pid;
  ASSERT_FALSE(pid.empty());
  EXPECT_EQ(CoreLimitOf(pid), GetParam().allowed ? limit_->Soft() : "0");
}

INSTANTIATE_TEST_SUITE_P(Settings, CoreDumpE2E,
                         ::testing::Values(CoreCase{"Default", "", false},
                                           CoreCase{"Allowed", "CoreDumps=1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
