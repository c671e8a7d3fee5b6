// The secrets a player types before the world are gone from the running program once they are
// sent: after the login and the new character's password and secret code, the program's whole
// writable memory (heap, stacks, data), read as a debugger reads it, holds none of them, while
// the account, which the login window keeps for the next login, is found there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/sample_game_e2e.h"
#include "tests/kit/process_memory.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;

class SecretsInMemoryE2E : public SampleGameE2E {
 protected:
  void SetUp() override {
    SampleGameE2E::SetUp();
    if (HasFatalFailure()) return;
    // A program that allows core files lets itself be read by its own user, as a core file
    // would be written.
    game_.Write("Setup.ini", SampleSetupIni(server_.Port, server_.StatusPort) + "CoreDumps=1\r\n");
  }
};

TEST_F(SecretsInMemoryE2E, NoSecretStaysInTheProgramsMemoryAfterTheLogin) {
  const std::string password = "pz7k2wq9", wizardPassword = "m4x8r1t9", secretCode = "v6n3p0s5";
  uint64_t main = 0;
  EnterWorld(main, password, {wizardPassword, wizardPassword, secretCode, secretCode});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, SampleWallX, SampleWallY, 0x803028); }))
      << "no sample map";
  std::string pid;
  std::ifstream(game_.Folder() + "client.pid") >> pid;
  ASSERT_FALSE(pid.empty());
  const TMemoryFinds account = FindInProcessMemory(pid, "qw2468");
  ASSERT_GT(account.BytesRead, 0u) << "the program's memory could not be read";
  EXPECT_FALSE(account.At.empty()) << "the account the login window keeps is not found";
  for (const std::string& secret : {password, wizardPassword, secretCode}) {
    SCOPED_TRACE(secret);
    const TMemoryFinds found = FindInProcessMemory(pid, secret);
    EXPECT_GT(found.BytesRead, 0u);
    EXPECT_TRUE(found.At.empty()) << found.At.size() << " copies, the first at 0x" << std::hex
                                  << (found.At.empty() ? 0 : found.At[0]);
  }
}
}  // namespace
