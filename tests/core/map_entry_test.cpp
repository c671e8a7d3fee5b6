/*
 * Checks TFCtrl::TestLineSide against a table of points near its boundary lines, then runs
 * FCtrl->EnterMap and looks at the state it leaves behind. The MapEntry fixture registers the
 * windows, makes Map and Ground, and hides five windows, so a window that shows up afterwards was
 * shown by the entry. The tests dirty globals first and compare them after the call. Reports to
 * the server are read straight from SedQueue, so no connection is needed. Much of this state is
 * global, so what SetUp and the tests change has to be put back in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/main_window.h"
#include "core/new_character.h"
#include "core/wire_transport.h"
#include "games/dragon_boat.h"
#include "hud/hot_key_form.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/skill_form.h"
#include "media/ground.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/temp_folder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"

namespace {
// The cases are written as bare brace lists, so the field order is part of the table: swapping x
// and y here would still compile and would test other points.
struct SideCase {
  uint8_t layout;
  uint8_t boundary;
  int32_t x;
  int32_t y;
  uint8_t side;
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SideCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SideCase& c, std::ostream* os) {
  *os << "layout " << int(c.layout) << " boundary " << int(c.boundary) << " (" << c.x << ", " << c.y
      << ")";
}
class LineSides : public ::testing::TestWithParam<SideCase> {};

TEST_P(LineSides, TellTheSideAndKeepIt) {
  const SideCase& c = GetParam();
  TFCtrl ctrl;
  // 7 is neither of the two sides, so the second expectation can pass only if the call itself
  // stored the side.
  ctrl.AreaSide = 7;
  EXPECT_EQ(ctrl.TestLineSide(c.x, c.y, c.boundary, c.layout), c.side);
  EXPECT_EQ(ctrl.AreaSide, c.side);
}

// Most lines are pinned by a pair of neighbouring points on opposite sides. For layout 1, boundary
// 2, x = 300 the line lies at 506.6 + 0.53333 * 300 = 666.6, so y 667 gives 1 and y 666 gives 0.
// For layout 5, boundary 1, x = 100 adds 50 to y, so 3024 meets the same limit of 3074 as y 3074
// does at x = 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineSides,
    ::testing::Values(
        // Layout 5's line: y + x/2 against c + 2026; on the line is side 0.
        SideCase{5, 1, 0, 3074, 0}, SideCase{5, 1, 0, 3075, 1}, SideCase{5, 1, 100, 3024, 0},
        SideCase{5, 1, 100, 3025, 1}, SideCase{5, 3, 0, 938, 0}, SideCase{5, 3, 0, 939, 1},
        SideCase{5, 4, 0, 2106, 0}, SideCase{5, 4, 0, 2107, 1}, SideCase{5, 9, 0, 2027, 1},
        // The other layouts: y - 0.53333 x against c + 506.6.
        SideCase{1, 2, 0, 507, 1}, SideCase{1, 2, 0, 506, 0}, SideCase{1, 1, 0, 1802, 0},
        SideCase{1, 1, 0, 1803, 1}, SideCase{3, 1, 0, 1803, 1}, SideCase{3, 3, 0, -349, 0},
        SideCase{3, 3, 0, -348, 1}, SideCase{1, 4, 0, 587, 1}, SideCase{1, 4, 0, 586, 0},
        SideCase{2, 1, 0, 1793, 1}, SideCase{2, 1, 0, 1792, 0}, SideCase{4, 2, 0, 477, 1},
        SideCase{4, 2, 0, 476, 0}, SideCase{2, 4, 0, 557, 1}, SideCase{2, 4, 0, 556, 0},
        SideCase{1, 2, 300, 667, 1}, SideCase{1, 2, 300, 666, 0},
        // Layouts 0 and above 5, and boundaries outside 1..4, take no offset.
        SideCase{0, 1, 0, 507, 1}, SideCase{0, 1, 0, 506, 0}, SideCase{7, 1, 0, 507, 1},
        SideCase{7, 3, 0, 506, 0}, SideCase{1, 0, 0, 507, 1}, SideCase{2, 5, 0, 506, 0},
        // Far points do not wrap.
        SideCase{1, 1, INT32_MAX, 0, 0}, SideCase{5, 1, INT32_MIN, INT32_MAX, 1}));

// The world's windows as the loader makes them, before the first map.
class MapEntry : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    // AppPath is global. The old value is kept so that TearDown can restore it after the temporary
    // folder has been used.
    savedAppPath_ = AppPath;
    SetAppPath(folder_.Folder());
    Own(Px_MsgPanel);
    Own(Px_MainStatus);
    Own(Px_InputBar);
    Own(Px_HotKeyForm);
    Own(TalkMsgForm);
    Own(Px_SkillForm);
    Own(Ix_mansel);
    Own(HumManage);
    Own(px_MapFrame);
    Own(Tq_DragonBoat);
    // Map and Ground are made with plain new and not passed to Own, so TearDown deletes them
    // itself.
    Map = new TMap(nullptr, AppPath);
    Ground = new TGround;
    // The list type is spelled out because the pointers have different classes, and a bare brace
    // list of them would not deduce a common type.
    for (TPx_GrBasic* w : std::initializer_list<TPx_GrBasic*>{
             Px_MainStatus, Px_InputBar, Px_HotKeyForm, TalkMsgForm, px_MapFrame})
      w->Hide();
  }
  void TearDown() override {
    // An entry leaves Ground null, while a test that stops earlier leaves the object. Deleting
    // null does nothing, so both cases end well.
    delete Ground;
    Ground = nullptr;
    delete Map;
    Map = nullptr;
    SoundReady = 0;
    MapOnceFlags.fill(0);
    SetAppPath(savedAppPath_);
    DispatcherTest::TearDown();
  }
  // Skips the first four bytes of each queued message and compares the whole rest with 37, 1. A
  // report that also carried an address after these two bytes would not be counted, and substr
  // throws if a message has fewer than four bytes.
  static int EnteredReports() {
    int n = 0;
    for (int i = 0; i < SedQueue->Count(); ++i)
      if ((*SedQueue)[i].substr(4) == std::string("\x25\x01", 2)) ++n;
    return n;
  }

  // A fixed time makes the stamp predictable: the first test expects this same number in
  // PotionStamp.
  TFakeClock clock_{123456};
  TempFolder folder_;
  std::string savedAppPath_;
};

TEST_F(MapEntry, EntersTheWorldWithItsWindowsFreshAndShownAndTellsTheServer) {
  Player->PlaceAt(640, 480);
  // (1, 2) differs from the place set just above, so the later loop proves that the positions were
  // overwritten with (640, 480).
  Player->RememberedPositions.fill(TPoint{1, 2});
  Player->DragonBoatState = 1;
  Tq_DragonBoat->ArenaOpen = true;
  // From here on, values that differ from the empty state go into flags, tables, books, editors
  // and the view. A reset that was dropped from EnterMap would leave one of them visible below.
  MapOnceFlags.fill(1);
  HumManage->IdTable.fill(9);
  PlayerSkillBook[2][7] = {12001, 3};
  ChildSkillBook[4][8] = {14002, 2};
  GeneralSkillBook[1][2] = {11001, 1};
  Map->ViewX = 30;
  Map->ViewY = 40;
  Map->PieceWarningShown = true;
  TalkMsgForm->AddTalk(1, "old line", 0);
  Ix_mansel->NameEditor.SetText("name");
  Ix_mansel->PasswordEditors[2].SetText("secret");
  FCtrl->DisconnectShown = 1;

  FCtrl->EnterMap();

  EXPECT_EQ(FCtrl->InWorld, 1);
  EXPECT_EQ(FCtrl->DisconnectShown, 0);
  EXPECT_EQ(Form1->PotionStamp, 123456u);
  EXPECT_EQ(EnteredReports(), 1);
  EXPECT_EQ(Ground, nullptr) << "the login background goes with the screens before the world";
  EXPECT_EQ(Map->ViewX, 0);
  EXPECT_EQ(Map->ViewY, 0);
  EXPECT_FALSE(Map->PieceWarningShown) << "a missing piece may warn again";
  // The whole array is compared with a value-initialised one, so a single flag left set fails the
  // test.
  EXPECT_EQ(MapOnceFlags, (std::array<uint8_t, 3>{}));
  EXPECT_EQ(HumManage->IdTable, (std::array<int32_t, 51>{}));
  EXPECT_EQ(PlayerSkillBook, TSkillBook<51>{});
  EXPECT_EQ(ChildSkillBook, TSkillBook<9>{});
  EXPECT_EQ(GeneralSkillBook, TSkillBook<3>{});
  for (const TPoint& p : Player->RememberedPositions) EXPECT_EQ(p, (TPoint{640, 480}));
  EXPECT_TRUE(Px_MainStatus->Visible);
  EXPECT_TRUE(Px_InputBar->Visible);
  EXPECT_TRUE(Px_HotKeyForm->Visible);
  EXPECT_TRUE(TalkMsgForm->Visible);
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
  EXPECT_FALSE(px_MapFrame->Visible) << "the mini-map is off";
  EXPECT_EQ(Ix_mansel->NameEditor.Text, "");
  EXPECT_EQ(Ix_mansel->PasswordEditors[2].Text, "");
  EXPECT_EQ(Px_MsgPanel->OpenLeft, 100);
  EXPECT_EQ(Px_MsgPanel->OpenTop, 20);
  EXPECT_EQ(Px_MsgPanel->OpenWidth, 300);
  EXPECT_EQ(Px_MsgPanel->OpenHeight, 145);
  EXPECT_TRUE(Px_MsgPanel->UseSrcRect);
  EXPECT_EQ(Px_MsgPanel->SrcWidth, 50);
  EXPECT_EQ(Form1->TransKind, 2) << "the screen fades in";
  EXPECT_FALSE(Tq_DragonBoat->ArenaOpen);
  EXPECT_EQ(Player->DragonBoatState, 0);
}

TEST_F(MapEntry, EachEntryResetsAndShowsTheInterfaceAgainAndTellsTheServerAgain) {
  FCtrl->EnterMap();
  Px_InputBar->Hide();
  TalkMsgForm->Hide();
  TalkMsgForm->AddTalk(1, "said on the first map", 0);
  // The first entry has already cleared the flags, so this one must be cleared by the second
  // entry.
  MapOnceFlags[1] = 1;
  FCtrl->EnterMap();
  // Nothing drains the queue between the entries, so it holds the reports of both.
  EXPECT_EQ(EnteredReports(), 2);
  EXPECT_TRUE(Px_InputBar->Visible);
  EXPECT_TRUE(TalkMsgForm->Visible);
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
  EXPECT_EQ(MapOnceFlags[1], 0);
  EXPECT_EQ(FCtrl->InWorld, 1);
}

TEST_F(MapEntry, AMapOfSceneMode2ShowsTheFrameWithTheNewMap) {
  Player->MapNo = 1501;
  // The scene mode is worked out from MapNo, so the number is set first and both come before
  // EnterMap.
  Player->SetSceneMode();
  FCtrl->EnterMap();
  EXPECT_TRUE(px_MapFrame->Visible);
  EXPECT_EQ(px_MapFrame->ShownMap(), Map);
}

TEST_F(MapEntry, TheStartMusicEndsWithTheScreensBeforeTheWorld) {
  // TearDown sets SoundReady back to 0, so the flag does not reach the next test.
  SoundReady = 1;
  Form1->MediaPlayer1->Enabled = true;
  FCtrl->EnterMap();
  EXPECT_FALSE(Form1->MediaPlayer1->Enabled);
  EXPECT_EQ(FCtrl->InWorld, 1);
}

TEST_F(MapEntry, WithoutTheWorldsWindowsTheEntryStillReachesTheWorld) {
  // Takes away what SetUp gave to Own. Map and Ground are not in that set, so the entry still
  // finds those two.
  FreeOwned();
  FCtrl->EnterMap();
  EXPECT_EQ(FCtrl->InWorld, 1);
  EXPECT_EQ(EnteredReports(), 1);
}
}  // namespace
