/*
 * Checks which server numbers and scenes count as cross-server, and how an entry of SERVER.INI is
 * looked up by its number, with the file written to a temporary application folder.
 */
#include "core/cross_server.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "tests/kit/temp_folder.h"

namespace {
TEST(CrossServer, NumbersNinetyToNinetyNineModuloAHundred) {
  // The hundreds are ignored: 190 leaves 90 and passes, 189 leaves 89 and does not.
  for (int n : {90, 95, 99, 190, 199}) EXPECT_TRUE(IsCrossServerNumber(uint8_t(n))) << n;
  for (int n : {0, 89, 100, 189, 200, 255}) EXPECT_FALSE(IsCrossServerNumber(uint8_t(n))) << n;
}

TEST(CrossServer, ScenesOfTheFourCrossServerMaps) {
  EXPECT_TRUE(IsCrossServerScene(54901));
  EXPECT_TRUE(IsCrossServerScene(54904));
  EXPECT_FALSE(IsCrossServerScene(54900));
  EXPECT_FALSE(IsCrossServerScene(54905));
}

class ServerIni : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = AppPath;
    SetAppPath(folder_.Folder());
  }
  // AppPath is global, so the earlier folder is put back for the tests that follow.
  void TearDown() override { SetAppPath(saved_); }
  TempFolder folder_;
  std::string saved_;
};

TEST_F(ServerIni, AddressAndDisplayTextOfTheFirstLineThatGivesThem) {
  folder_.Write("SERVER.INI",
                "3.South*10.0.0.7*x\r\n95.Temp*10.0.0.9\r\n7.Old*\r\n7.New*10.0.0.8\r\n"
                "no dot*here\r\n");
  EXPECT_EQ(ReadServerIni(3, 1), "10.0.0.7");
  EXPECT_EQ(ReadServerIni(3, 2), "3.South");
  EXPECT_EQ(ReadServerIni(95, 1), "10.0.0.9");
  EXPECT_EQ(ReadServerIni(4, 1), "");
  // The first line numbered 7 has an empty address, so the search goes on to the second.
  EXPECT_EQ(ReadServerIni(7, 1), "10.0.0.8");
  EXPECT_EQ(ReadServerIni(3, 3), "");
}

TEST_F(ServerIni, MissingFileGivesNothing) {
  EXPECT_EQ(ReadServerIni(3, 1), "");
}

// The bad line stands before the wanted one, so the lookup throws before reaching number 3.
TEST_F(ServerIni, ANumberThatIsNoNumberFailsTheLookup) {
  folder_.Write("SERVER.INI", "x.Bad*10.0.0.1\r\n3.South*10.0.0.7\r\n");
  EXPECT_THROW(ReadServerIni(3, 1), std::invalid_argument);
}
}  // namespace
