/*
 * Drives the server list window with simulated mouse and keys, with SERVER.INI and user\save.dat
 * written by each test as needed, and with a local server that plays a script. Show reads the
 * files and fills lines, addresses and loads; choosing a line hides the window, which saves the
 * top line, and opens the connection. The tests therefore write their files before Show and script
 * the server before the greeting can be sent. Positions are screen pixels worked out from the
 * window's corner, so moving a part of the window means changing them here as well.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <filesystem>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/status_connection.h"
#include "core/wire_transport.h"
#include "games/my_scroll_button.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/string_list.h"
#include "platform/text_output.h"
#include "platform/thai_break.h"
#include "platform/virtual_keys.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/pre_world_fixture.h"
#include "tests/kit/swallowed_check.h"
#include "tools/body_builder.h"
#include "ui/button.h"
#include "ui/select_text.h"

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

// The window at (187, 80): the list at (229, 130) with rows of 20 pixels,
// its bar at (579, 121), 15 x 214, the quit button at (365, 341).
constexpr int32_t ListX = 187 + 16 + 26, ListY = 80 + 41 + 9;
constexpr int32_t BarX = 187 + 16 + 376, BarY = 80 + 41;
// The middle of row r, counted from the first visible line and not from the start of the list:
// RowY(9) is 130 + 180 + 10 = 320.
int32_t RowY(int32_t r) {
  return ListY + 20 * r + 10;
}

// Numbers 95 and 195 are dropped, while 89 and 100 stay, and so does x90, which is no number. The
// address ends at the next star. A line without a star keeps its place with an empty name and its
// whole text as the address; a blank line gets none.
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
  EXPECT_EQ(W().ServerList->Lines, (std::vector<std::string>{"3.South", "", ".5.Dot", "x90.Named",
                                                             "100.Hundred", "89.Last"}));
  EXPECT_EQ(W().AddressList, (std::vector<std::string>{"10.0.0.7", "NoStar 10.0.0.3", "10.0.0.4",
                                                       "10.0.0.5", "10.0.0.6", "10.0.0.8"}));
  EXPECT_EQ(W().LoadCount(), 6);
  EXPECT_TRUE(W().Visible);
}

// The line added by hand proves that Show empties the list even when there is nothing to read.
TEST_F(ServerList, WithoutTheFileTheListIsEmpty) {
  W().ServerList->Add("stale");
  W().Show();
  EXPECT_EQ(W().ServerList->GetCount(), 0);
  EXPECT_EQ(W().LoadCount(), 0);
}

struct TopLineCase {
  const char* name;
  int servers;
  const char* save;  // nullptr: no user\save.dat
  int32_t top;
};
// googletest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const TopLineCase& c, std::ostream* os) {
  *os << c.name;
}
class TopLines : public ServerList, public ::testing::WithParamInterface<TopLineCase> {};

TEST_P(TopLines, OpenAtTheSavedLineWithinTheList) {
  const TopLineCase& c = GetParam();
  WriteServers(c.servers);
  W().Show();
  W().ServerList->SetTopIndex(1);
  if (c.save) folder.Write("user\\save.dat", c.save);
  W().Show();
  EXPECT_EQ(W().ServerList->TopIndex, c.top);
}

// Ten rows are visible, so the top line goes up to the count less ten: with 12 servers a saved 9
// becomes 2, with 10 servers a saved 5 becomes 0. A missing, empty, negative or non-numeric value
// gives 0.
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

// An existing TopLine is replaced where it stands; a missing one is added at the end. The second
// Hide comes when the window is already hidden and still saves, with the 2 set before.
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
  // Entry 3 is taken over by Show. Entry 40 has no line in a list of 12 and must not lengthen it.
  StatusTable[3] = 2;
  StatusTable[40] = 1;
  W().Show();
  EXPECT_EQ(W().Load(3), 2) << "loads that came early wait in the status table";
  // A load of 7 is not taken and the line stays at 0, whereas 3 is accepted below.
  W().SetLoad(5, 7);
  EXPECT_EQ(W().Load(5), 0);
  W().SetLoad(12, 3);
  // Servers count from 1 to 12 here, so 30 and 0 are both outside the list; neither may change the
  // number of loads.
  W().SetLoad(30, 2);
  W().SetLoad(0, 2);
  EXPECT_EQ(W().Load(12), 3);
  EXPECT_EQ(W().LoadCount(), 12);
}

TEST_F(ServerList, EachVisibleLineShowsItsLoadsSignal) {
  WriteServers(12);
  W().Show();
  for (int32_t i = 1; i <= 12; ++i) W().SetLoad(i, uint8_t(i % 4));
  W().ServerList->SetTopIndex(2);
  FrameAt(0, 0);
  for (int32_t r = 0; r < 10; ++r) {
    // With the list at top index 2, row r shows server r + 3: row 0 is server 3 with load 3, row 1
    // is server 4 with load 0.
    const uint8_t load = uint8_t((r + 3) % 4);
    EXPECT_EQ(Px(187 + 16 + 7 + 9, 80 + 49 + 20 * r + 9), P(SignalColour[load])) << "row " << r;
  }
  // The tip box of a line's load covers part of the window next to the mouse.
  const int32_t x = 187 + 16 + 7 + 5, y = 80 + 49 + 5;
  // The same pixel is read twice, first with the mouse 40 pixels to the right and then with it on
  // the signal, so a change can only come from the tip.
  FrameAt(x + 40, y);
  const uint16_t plain = Px(x - 2, y - 2);
  FrameAt(x, y);
  EXPECT_NE(Px(x - 2, y - 2), plain);
  // Its box ends at the mouse, framed in blue around the light fill, as the other tips.
  EXPECT_EQ(Px(x - 1, y - 5), TextPixel(0xFF0000, false)) << "the frame";
  EXPECT_NE(Px(x - 3, y - 5), TextPixel(0xFF0000, false)) << "the fill";
}

TEST_F(ServerList, AClickOnALineConnectsAndGreets) {
  WriteServers(12);
  folder.Write("user\\save.dat", "TopLine=0\r\n");
  W().Show();
  W().ServerList->SetTopIndex(0);
  // ChooseServer takes an index from 0, so 12 is one past the last of twelve lines.
  W().ChooseServer(12);
  EXPECT_TRUE(W().Visible) << "no line there";
  // The window hides and the connection counts as open at once, but the socket connects later,
  // hence the wait below.
  W().ChooseServer(0);
  EXPECT_FALSE(W().Visible);
  EXPECT_EQ(ConnectionOpen, 1);
  EXPECT_EQ(Form1->ClientSocket1->Address, "127.0.0.1");
  EXPECT_EQ(Form1->ClientSocket1->Port, server_->Port());
  server_->Expect(std::string(1, '\0'));
  ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
  // Being connected does not show that the greeting went out. The tick lets the client run once
  // more, and WaitIdle then waits for the server to get through its script.
  Tick();
  ASSERT_TRUE(server_->WaitIdle(PreWorldWaitMs));
  EXPECT_TRUE(server_->Failures().empty()) << server_->Failures()[0];
}

// Fifteen servers: the bar shows two thirds of the list; dragging its thumb
// to the end brings the last five lines up, and a click on the last row
// chooses the fifteenth server.
TEST_F(ServerList, TheBarScrollsTheListAndAClickChoosesTheLineUnderTheMouse) {
  WriteServers(15);
  W().Show();
  ASSERT_EQ(W().ServerList->GetCount(), 15);
  EXPECT_EQ(W().ScrollBar->Total, 15);
  EXPECT_EQ(W().ScrollBar->Page, 10);
  EXPECT_EQ(W().ScrollBar->GetScreenRect(), (TRect{BarX, BarY, BarX + 15, BarY + 214}));
  const int32_t travel = W().ScrollBar->Travel;
  ASSERT_GT(travel, 0);
  MouseInfo->ButtonDown = 1;
  Press(BarX + 7, BarY + 5);
  ASSERT_TRUE(W().ScrollBar->ThumbDragging);
  // The drag goes 30 pixels beyond the thumb's travel, and the position must stop at 15 - 10 = 5.
  input.Move(BarX + 7, BarY + 5 + travel + 30);
  MouseInfo->ButtonDown = 0;
  Release(BarX + 7, BarY + 5 + travel + 30);
  EXPECT_EQ(W().ScrollBar->Position, 5);
  MoveTo(ListX + 100, RowY(9));
  EXPECT_EQ(W().ServerList->TopIndex, 5) << "the list follows its bar";
  EXPECT_EQ(W().ServerList->HoverRow, 9);
  // Row 9 with top index 5 is index 14, the fifteenth server, as its address shows.
  ClickAt(ListX + 100, RowY(9));
  EXPECT_FALSE(W().Visible);
  EXPECT_EQ(Form1->ClientSocket1->Address, "10.0.0.15");
  EXPECT_EQ(W().TopLine, 5) << "kept for the next run";
  // That address is not the test's server, so the attempt is ended here and does not reach into
  // the next test.
  Form1->ClientSocket1->Close();
}

// The wheel and the keys reach the list, which has the focus once shown;
// Enter chooses the row under the mouse.
TEST_F(ServerList, TheWheelAndTheKeysScrollAndEnterChooses) {
  WriteServers(15, "127.0.0.1");
  W().Show();
  EXPECT_EQ(Dev().FFocusedObject, W().ServerList);
  MoveTo(ListX + 100, RowY(2));
  // Each notch moves one line, from 0 to 2.
  input.Wheel(-1);
  input.Wheel(-1);
  EXPECT_EQ(W().ServerList->TopIndex, 2);
  EXPECT_EQ(W().ScrollBar->Position, 2) << "the bar moves with the list";
  // Page Down also moves a single line, from 2 to 3. Of the four Page Up presses after it, three
  // reach 0 and the fourth must change nothing.
  input.Key(vkNext);
  EXPECT_EQ(W().ServerList->TopIndex, 3);
  input.Key(vkPrior);
  input.Key(vkPrior);
  input.Key(vkPrior);
  input.Key(vkPrior);
  EXPECT_EQ(W().ServerList->TopIndex, 0);
  // Row 0 at top index 0 is the first server, the one with the reachable address.
  MoveTo(ListX + 100, RowY(0));
  server_->Expect(std::string(1, '\0'));
  input.Key(vkReturn);
  EXPECT_FALSE(W().Visible);
  EXPECT_EQ(Form1->ClientSocket1->Address, "127.0.0.1");
  ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
  Tick();
  ASSERT_TRUE(server_->WaitIdle(PreWorldWaitMs));
}

// A press that ends off the lines chooses nothing, and neither does a
// click below the last line of a short list.
TEST_F(ServerList, AClickBelowTheLastLineChoosesNothing) {
  WriteServers(3);
  W().Show();
  // Row 5 is inside the list's area, but three servers fill only rows 0 to 2.
  ClickAt(ListX + 100, RowY(5));
  EXPECT_TRUE(W().Visible);
  EXPECT_EQ(ConnectionOpen, 0);
}

// The quit button ends the program as the close box does (closing the form
// alone would leave it running hidden).
TEST_F(ServerList, TheQuitButtonEndsTheProgram) {
  WriteServers(3);
  W().Show();
  // Checked first, since the click is expected to end the program by the same way as the close
  // box.
  ASSERT_TRUE(Form1->SystemMenuClose);
  ClickAt(187 + 178 + 35, 80 + 261 + 12);
  EXPECT_TRUE(Application->Terminated());
}

// A user\save.dat that cannot be written costs a diagnostic line per save
// and nothing else: the greeting's answer still opens the login window.
struct SaveCase {
  const char* name;
  // Puts something at the path of save.dat that cannot be opened as a file for writing.
  void (*make)(const std::string& path);
};
void PrintTo(const SaveCase& c, std::ostream* os) {
  *os << c.name;
}
class UnwritableSave : public ServerList, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(UnwritableSave, TheLoginWindowStillOpens) {
  WriteServers(3);
  // Brings the user folder into being, so that make can place its obstacle there and the save
  // fails because of save.dat itself.
  folder.Write("user\\keep.txt", "");
  GetParam().make(ResolvePath(AppPath + "user\\save.dat"));
  W().Show();
  Form1->Memo1->Clear();
  server_->Expect(std::string(1, '\0')).Reply(TBodyBuilder(1, 9).U8(1));
  {
    ExpectSwallowed failed("TPx_SelectServer::SaveTopLine");
    ClickAt(ListX + 100, RowY(0));
    ASSERT_TRUE(Until([&] {
      Tick();
      return Px_IDPassored->Visible;
    })) << "no login window";
  }
  EXPECT_FALSE(W().Visible);
  // One line for each save: the choice and the answer each hide the list.
  int32_t lines = 0;
  // Other messages may stand in the memo too, so only lines with this prefix count, and each must
  // name the file.
  for (int32_t i = 0; i < Form1->Memo1->Lines.Count(); ++i)
    if (Form1->Memo1->Lines[i].rfind("SaveTopLine: ", 0) == 0) {
      ++lines;
      EXPECT_NE(Form1->Memo1->Lines[i].find("save.dat"), std::string::npos);
    }
  EXPECT_EQ(lines, 2);
  ASSERT_TRUE(server_->WaitIdle(PreWorldWaitMs));
  Form1->ClientSocket1->Close();
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableSave,
                         ::testing::Values(SaveCase{"a_folder",
                                                    [](const std::string& path) {
                                                      // A folder of that name stands where the file should
                                                      // go, so opening it for writing fails.
                                                      std::filesystem::create_directories(path);
                                                    }},
                                           SaveCase{"a_dangling_link",
                                                    [](const std::string& path) {
                                                      // The link's target lies in a folder that does not
                                                      // exist, so writing through the link cannot create
                                                      // the file.
                                                      std::filesystem::create_symlink(
                                                          "missing/folder/save.dat", path);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Against tests/core/golden/server_list.png: fifteen servers scrolled by
// the bar to their last page, the row under the mouse highlighted. To
// accept a deliberate change, run with CLIENT_UPDATE_GOLDEN=1 or
// --update_expected, look at the picture and check it in.
TEST_F(ServerList, GoldenOfFifteenServersScrolledWithTheRowUnderTheMouse) {
  // This test draws on the main window's own screen, so PicDB is pointed at it here and back at
  // the fixture's at the end. The text system and the break handle are set up for this test alone
  // and must be released again.
  TDXDraw& screen = *Form1->DXDraw1;
  screen.Initialize();
  PicDB->SetDXDraw(&screen);
  Form1->BreakHandle = InitTEBreak();
  InitTextSystem(screen);
  WriteServers(15);
  W().Show();
  for (int32_t i = 1; i <= 15; ++i) W().SetLoad(i, uint8_t(i % 4));
  MouseInfo->ButtonDown = 1;
  Press(BarX + 7, BarY + 5);
  // Fifteen lines with ten visible leave five steps; half the travel lands on top index 2, as
  // checked below.
  input.Move(BarX + 7, BarY + 5 + W().ScrollBar->Travel / 2);
  MouseInfo->ButtonDown = 0;
  Release(BarX + 7, BarY + 5 + W().ScrollBar->Travel / 2);
  // Places the mouse, wipes the surface, then updates the windows before drawing them, so the
  // picture shows the state after the update.
  const auto frame = [&](int32_t x, int32_t y) {
    input.Move(x, y);
    Dev().SetMousePos(x, y);
    screen.Surface()->Fill(0);
    Dev().ClearStopObject();
    Reg().UpdateAll();
    Reg().Frame();
  };
  frame(ListX + 200, RowY(4));
  // The second frame starts from the hover and scroll state the first one left, and the wipe
  // leaves only its drawing in the picture.
  frame(ListX + 200, RowY(4));
  EXPECT_EQ(W().ServerList->TopIndex, 2);
  std::vector<uint16_t> pixels;
  // Copies just the window's area, 421 by 300 pixels from (187, 80); at two bytes a pixel a row is
  // 842 bytes.
  for (int32_t y = 80; y < 380; ++y)
    for (int32_t x = 187; x < 608; ++x) pixels.push_back(screen.Surface()->Pixel(x, y));
  const TPngImage drawn = ImageFromPixels16(pixels.data(), 421 * 2, 421, 300, false);
  FreeTextSystem();
  CloseTEBreak(Form1->BreakHandle);
  Form1->BreakHandle = nullptr;
  PicDB->SetDXDraw(&draw);
  const std::string golden = std::string(CLIENT_SOURCE_DIR) + "/tests/core/golden/server_list.png";
  // A run that rewrites the golden picture has compared nothing, so it counts as skipped and not
  // as passed.
  if (UpdateOrCompareGolden(drawn, golden)) GTEST_SKIP() << "wrote " << golden;
}

TEST_F(ServerList, ClicksWhileLoggedInDoNothing) {
  WriteServers(3);
  W().Show();
  // Set after Show, because Show itself clears it, as the last lines check.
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
