// The answer to the server's check question over a real connection: the low byte of the
// experience joined with the configured mask, as the server receives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "tests/kit/wire_fixture.h"
#include "tools/body_builder.h"
#include "tools/program_folder.h"
#include "world/player/player.h"

namespace use_notices_test {
namespace {
class CheckQuestion : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    Player = new TPlayer;
    Connect();
  }
  void TearDown() override {
    delete Player;
    Player = nullptr;
    WireTest::TearDown();
    ClientSettings = TClientSettings();
  }
  // The server asks; what it received once the answer went out.
  std::vector<std::string> Ask() {
    server_->Reply(TBodyBuilder(25, 41));
    EXPECT_TRUE(Until([&] { return RevQueue->Count() >= 1; }));
    Tick();
    EXPECT_TRUE(Until([&] {
      TickLater();
      return SedQueue->Count() == 0 && !server_->Received().empty();
    }));
    return server_->Received();
  }
};

TEST_F(CheckQuestion, TheLowByteOfTheExperienceIsJoinedWithTheMask) {
  Player->Experience = 0x1234;
  const uint8_t expected = 0x34 ^ TClientSettings::DefaultCheckByteMask;
  EXPECT_EQ(Ask(), std::vector<std::string>{TBodyBuilder(25, 41).U8(expected)});
  EXPECT_EQ(Player->CheckByte, expected);
}

TEST_F(CheckQuestion, TheMaskIsASettingOfSetupIni) {
  ProgramFolder folder;
  folder.Write("Setup.ini", "[System]\r\nCheckByteMask=165\r\n");
  ClientSettings.Load();
  Player->Experience = 0xABCDEF00u | 0x5Au;
  EXPECT_EQ(Ask(), std::vector<std::string>{TBodyBuilder(25, 41).U8(0x5A ^ 165)});
}
}  // namespace
}  // namespace use_notices_test
