#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/select_server.h"
#include "platform/codepage.h"
#include "platform/string_list.h"
#include "tests/kit/pre_world_fixture.h"

namespace {
using ui_test::P;

class ServerList : public PreWorldTest {
 protected:
  void WriteServers(int count, const std::string& firstAddress = "127.0.0.1") {
    std::string text;
    for (int i = 1; i <= count; ++i)
      text += std::to_string(i) + ".Server " + std::to_string(i) + "*" +
              (i == 1 ? firstAddress : "10.0.0." + std::to_string(i)) + "\r\n";
    folder.Write("SERVER.INI", text);
  }
  TPx_SelectServer& W() { return *Px_SelectServer; }
};

TEST_F(ServerList, ListsTheLinesOfTheFileButTheCrossServers) {
  folder.Write("SERVER.INI",
               "3.South*10.0.0.7*x\r\n"
               "95.Temp*10.0.0.9\r\n"
               "195.Temp*10.0.0.9\r\n"
               "\r\n"
               "NoStar 10.0.0.3\r\n"
               ".5.Dot*10.0.0.4\r\n"
               "x90.Named*10.0.0.5\r\n"
               "100.Hundred*10.0.0.6\r\n"
               "89.Last*10.0.0.8*1*2\r\n");
  W().Show();
  EXPECT_EQ(W().ServerList, (std::vector<std::string>{"3.South", "", ".5.Dot", "x90.Named",
                                                      "100.Hundred", "89.Last"}));
  EXPECT_EQ(W().AddressList, (std::vector<std::string>{"10.0.0.7", "NoStar 10.0.0.3", "10.0.0.4",
                                                       "10.0.0.5", "10.0.0.6", "10.0.0.8"}));
  EXPECT_EQ(W().LoadCount(), 6);
  EXPECT_TRUE(W().Visible);
}

TEST_F(ServerList, WithoutTheFileTheListIsEmpty) {
  W().ServerList = {"stale"};
  W().Show();
  EXPECT_TRUE(W().ServerList.empty());
  EXPECT_EQ(W().LoadCount(), 0);
}

struct TopLineCase {
  const char* name;
  int servers;
  const char* save;  // nullptr: no user\save.dat
  int32_t top;
};
void PrintTo(const TopLineCase& c, std::ostream* os) {
  *os << c.name;
}
class TopLines : public ServerList, public ::testing::WithParamInterface<TopLineCase> {};

TEST_P(TopLines, OpenAtTheSavedLineWithinTheList) {
  const TopLineCase& c = GetParam();
  WriteServers(c.servers);
  W().Show();
  W().SetListTop(1);
  if (c.save) folder.Write("user\\save.dat", c.save);
  W().Show();
  EXPECT_EQ(W().ListTop, c.top);
}

INSTANTIATE_TEST_SUITE_P(Cases, TopLines,
                         ::testing::Values(TopLineCase{"past_the_end", 12, "TopLine=9\r\n", 2},
                                           TopLineCase{"within", 12, "Sound=1\r\nTopLine=1\r\n", 1},
                                           TopLineCase{"last_page", 12, "TopLine=2\r\n", 2},
                                           TopLineCase{"one_page_only", 10, "TopLine=5\r\n", 0},
                                           TopLineCase{"missing_key", 12, "Sound=1\r\n", 0},
                                           TopLineCase{"empty_value", 12, "TopLine=\r\n", 0},
                                           TopLineCase{"not_a_number", 12, "TopLine=abc\r\n", 0},
                                           TopLineCase{"negative", 12, "TopLine=-4\r\n", 0},
                                           TopLineCase{"no_file_keeps_the_list", 12, nullptr, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerList, HidingSavesTheLineAndKeepsTheOtherKeys) {
  WriteServers(12);
  folder.Write("user\\save.dat", "Volume=3\r\nTopLine=0\r\nName=abc\r\n");
  W().Show();
  W().TopLine = 2;
  W().Hide();
  TStringList save;
  save.SetText(folder.Read("user\\save.dat"));
  EXPECT_EQ(save.Strings, (std::vector<std::string>{"Volume=3", "TopLine=2", "Name=abc"}));

  folder.Write("user\\save.dat", "Volume=3\r\n");
  W().Hide();
  save.SetText(folder.Read("user\\save.dat"));
  EXPECT_EQ(save.Strings, (std::vector<std::string>{"Volume=3", "TopLine=2"}));
}

TEST_F(ServerList, WithoutTheUserFolderTheLineIsSavedInANewFile) {
  WriteServers(12);
  W().Show();
  W().TopLine = 1;
  W().Hide();
  EXPECT_EQ(folder.Read("user\\save.dat"), "TopLine=1\r\n");
}

TEST_F(ServerList, LoadsReachOnlyListedServers) {
  WriteServers(12);
  W().SetLoad(3, 2);
  EXPECT_EQ(W().Load(3), 0) << "before the list is read there is nothing to load";
  StatusTable[3] = 2;
  StatusTable[40] = 1;
  W().Show();
  EXPECT_EQ(W().Load(3), 2) << "loads that came early wait in the status table";
  W().SetLoad(5, 7);
  EXPECT_EQ(W().Load(5), 0);
  W().SetLoad(12, 3);
  W().SetLoad(30, 2);
  W().SetLoad(0, 2);
  EXPECT_EQ(W().Load(12), 3);
  EXPECT_EQ(W().LoadCount(), 12);
}

TEST_F(ServerList, EachVisibleLineShowsItsLoadsSignal) {
  WriteServers(12);
  W().Show();
  for (int32_t i = 1; i <= 12; ++i) W().SetLoad(i, uint8_t(i % 4));
  W().SetListTop(2);
  FrameAt(0, 0);
  for (int32_t r = 0; r < 10; ++r) {
    const uint8_t load = uint8_t((r + 3) % 4);
    EXPECT_EQ(Px(187 + 16 + 7 + 9, 80 + 49 + 20 * r + 9), P(SignalColour[load])) << "row " << r;
  }
  // The tip box of a line's load covers part of the window next to the mouse.
  const int32_t x = 187 + 16 + 7 + 5, y = 80 + 49 + 5;
  FrameAt(x + 40, y);
  const uint16_t plain = Px(x - 2, y - 2);
  FrameAt(x, y);
  EXPECT_NE(Px(x - 2, y - 2), plain);
}

TEST_F(ServerList, AClickOnALineConnectsAndGreets) {
  WriteServers(12);
  folder.Write("user\\save.dat", "TopLine=0\r\n");
  W().Show();
  W().SetListTop(0);
  W().ChooseServer(12);
  EXPECT_TRUE(W().Visible) << "no line there";
  W().ChooseServer(0);
  EXPECT_FALSE(W().Visible);
  EXPECT_EQ(ConnectionOpen, 1);
  EXPECT_EQ(Form1->ClientSocket1->Address, "127.0.0.1");
  EXPECT_EQ(Form1->ClientSocket1->Port, server_->Port());
  server_->Expect(std::string(1, '\0'));
  ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
  Tick();
  ASSERT_TRUE(server_->WaitIdle(PreWorldWaitMs));
  EXPECT_TRUE(server_->Failures().empty()) << server_->Failures()[0];
}

TEST_F(ServerList, ClicksWhileLoggedInDoNothing) {
  WriteServers(3);
  W().Show();
  FCtrl->LoggedIn = 1;
  W().ChooseServer(0);
  EXPECT_TRUE(W().Visible);
  EXPECT_EQ(ConnectionOpen, 0);
  EXPECT_FALSE(Form1->ClientSocket1->Active());
  EXPECT_EQ(SedQueue->Count(), 0);
  W().Hide();
  W().Show();
  EXPECT_EQ(FCtrl->LoggedIn, 0) << "showing the list logs out";
}
}  // namespace
