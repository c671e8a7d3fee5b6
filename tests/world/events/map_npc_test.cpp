// Event NPCs over a real connection: the scripted server sends 22/2, 22/3
// and 22/5, the frames move and draw the NPCs through the character passes,
// and the occupied mark follows the cell each one stands on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "items/item_table.h"
#include "media/light.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "tests/kit/message_text.h"
#include "tests/world/characters/presence_fixture.h"
#include "tools/record_file_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"

namespace presence_test {
namespace {
constexpr uint16_t Role = 4;
// Lies inside 46131..46136, so the second phase shows the light those items share; an id outside
// the range would fail the "L10555" check below.
constexpr uint16_t Prize = 46133;

// SetUp and TearDown own the global panels, the event manager and the NPC in slot Role of MapNpcs;
// a test may change them but must not free them.
class EventNpcs : public PresenceTest {
 protected:
  void SetUp() override {
    PresenceTest::SetUp();
    EventManage = new TEventManage;
    EventManage->RoleCount = Role;
    HumManage->WorldReady = true;
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    TalkMsgForm = new TTalkMsgForm;
    npc_ = new TMapNpc(800 + Role);
    MapNpcs[Role] = npc_;
  }
  void TearDown() override {
    // Emptied before the delete, so MapNpcs never points at a freed NPC.
    MapNpcs[Role] = nullptr;
    delete npc_;
    delete TalkMsgForm;
    TalkMsgForm = nullptr;
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    delete EventManage;
    EventManage = nullptr;
    PresenceTest::TearDown();
  }
  // A standing NPC on the point, its cell marked as the event engine marks it.
  void Stand(int32_t x, int32_t y) {
    npc_->MoveKind = 1;
    npc_->PlaceAt(x, y);
    npc_->SetCellMark();
  }
  // Frames of the world: the movement pass, the draw list and the character pass.
  void Frames(int count, uint32_t ms = 50) {
    for (int k = 0; k < count; ++k) {
      // The clock moves before the passes, so they see the new time. Frames(1, 4900) is therefore
      // one long frame, not many short ones.
      clock_->Advance(ms);
      MoveAllHumans();
      HumManage->BuildDrawList();
      HumManage->DrawHumans();
    }
  }
  // Every cell of the grid that holds the occupied mark, as (column, row).
  static std::vector<std::pair<size_t, size_t>> MarkedCells() {
    // Going through the whole grid, column by column, gives a sorted list, so comparing it with
    // the expected cells also catches a mark left behind elsewhere.
    std::vector<std::pair<size_t, size_t>> marked;
    for (size_t c = 0; c < Map->Cells.size(); ++c)
      for (size_t r = 0; r < Map->Cells[c].size(); ++r)
        if (Map->Cells[c][r] & CellOccupied) marked.emplace_back(c, r);
    return marked;
  }
  using Cells = std::vector<std::pair<size_t, size_t>>;

  TMapNpc* npc_ = nullptr;
};

TEST_F(EventNpcs, VanishingHidesTheNpcForItsSecondsAndShowsItAgainWithItsMark) {
  Stand(110, 90);
  // Cells are 20 pixels wide and high and the look-up rounds up: 110 / 20 = 5.5 gives column 6, 90
  // / 20 = 4.5 gives row 5.
  ASSERT_EQ(MarkedCells(), (Cells{{6, 5}}));
  Deliver(TBodyBuilder(22, 3).U16(Role).U16(5));
  EXPECT_EQ(npc_->VanishState, 4);
  EXPECT_EQ(MarkedCells(), Cells{}) << "a vanishing NPC frees its cell";
  // One 4900 ms frame stays just under the 5 seconds; the next 100 ms reach exactly 5000, so the
  // limit itself already counts as over.
  Frames(1, 4900);
  EXPECT_EQ(npc_->VanishState, 4);
  EXPECT_EQ(MarkedCells(), Cells{});
  Frames(1, 100);
  EXPECT_EQ(npc_->VanishState, 1) << "shown again after 5000 ms";
  EXPECT_EQ(MarkedCells(), (Cells{{6, 5}}));
}

TEST_F(EventNpcs, TheMarkFollowsTheCellTheNpcStandsOnAndNoneIsLeftBehind) {
  // The grid's own look-up rounds up: x 100 lies in column 5, x 101 in column 6.
  Stand(100, 80);
  EXPECT_EQ(MarkedCells(), (Cells{{5, 4}}));
  Deliver(TBodyBuilder(22, 5).U16(Role).U16(101).U16(81));
  EXPECT_EQ(MarkedCells(), (Cells{{6, 5}})) << "a jump takes the mark along";
  Deliver(TBodyBuilder(22, 2).U16(Role).U16(161).U16(81));
  EXPECT_EQ(MarkedCells(), Cells{}) << "a walk frees the cell it leaves";
  // 20 frames of 50 ms give 1000 ms for the 60 pixels from 101 to 161; 161 / 20 = 8.05 rounds up
  // to column 9.
  Frames(20);
  ASSERT_EQ(npc_->X, 161);
  EXPECT_EQ(MarkedCells(), (Cells{{9, 5}})) << "standing again marks the new cell";
  Deliver(TBodyBuilder(22, 3).U16(Role).U16(1));
  Frames(1);
  EXPECT_EQ(MarkedCells(), Cells{});
  Frames(1, 1000);
  EXPECT_EQ(MarkedCells(), (Cells{{9, 5}}));
}

TEST_F(EventNpcs, AnNpcWithATriggerAreaOrOnTheMoveMarksNoCell) {
  npc_->HasArea = true;
  Stand(100, 80);
  Deliver(TBodyBuilder(22, 5).U16(Role).U16(140).U16(80));
  Frames(2);
  EXPECT_EQ(MarkedCells(), Cells{});
  npc_->HasArea = false;
  npc_->MoveKind = 3;
  // Called directly, SetCellMark marks the cell of (140, 80) although MoveKind is not 1. The jump
  // to x 200, column 10, then leaves that mark in column 7.
  npc_->SetCellMark();
  Deliver(TBodyBuilder(22, 5).U16(Role).U16(200).U16(80));
  EXPECT_EQ(MarkedCells(), (Cells{{7, 4}})) << "only a standing NPC moves its mark";
}

TEST_F(EventNpcs, WanderingDrawsTwentyNineRandomPointsInTheRectangle) {
  npc_->MoveKind = 3;
  npc_->PlaceAt(220, 120);
  npc_->WanderLeft = 200;
  npc_->WanderTop = 100;
  npc_->WanderWidth = 60;
  npc_->WanderHeight = 40;
  npc_->WaypointCount = 30;
  // An index equal to the count means the route is used up, so the next frame draws a new one.
  npc_->WaypointIndex = 30;
  npc_->Waypoints[1] = {7, 7};
  // Seeding twice replays the same sequence. For each point x is drawn before y; another order, or
  // an extra draw in between, would shift the values that follow.
  SetRandSeed(1234);
  std::vector<TWaypoint> expected;
  for (int i = 2; i <= 30; ++i) {
    const int32_t x = 200 + Random(60);
    expected.push_back({x, 100 + Random(40)});
  }
  SetRandSeed(1234);
  Frames(1);
  for (int i = 2; i <= 30; ++i) {
    const TWaypoint& w = npc_->Waypoints[size_t(i)];
    EXPECT_EQ(w.X, expected[size_t(i - 2)].X) << i;
    EXPECT_EQ(w.Y, expected[size_t(i - 2)].Y) << i;
  }
  EXPECT_EQ(npc_->Waypoints[1].X, 7) << "the first point is not drawn";
  EXPECT_EQ(npc_->Waypoints[31].X, 0) << "nor any after the thirtieth";
  EXPECT_EQ(npc_->WaypointIndex, 2) << "the next walk begins";
  EXPECT_EQ(npc_->TargetX, expected[0].X);
}

TEST_F(EventNpcs, APathWithAStepDelayWaitsAtEachPointAndReversesBackAndForth) {
  npc_->MoveKind = 4;
  npc_->PathMode = 2;
  npc_->StepDelay = 3000;
  npc_->PlaceAt(100, 100);
  npc_->WaypointCount = 3;
  npc_->Waypoints[1] = {100, 100};
  npc_->Waypoints[2] = {120, 100};
  npc_->Waypoints[3] = {140, 100};
  Frames(1);
  EXPECT_EQ(npc_->TargetX, 120);
  // 50 + 1000 ms have gone by after these frames, and 50 + 3000 after the next twenty, when the
  // third point has become the target.
  Frames(10, 100);
  EXPECT_EQ(npc_->X, 120);
  EXPECT_EQ(npc_->TargetX, 120) << "it stands at the point until 3000 ms have passed";
  Frames(20, 100);
  EXPECT_EQ(npc_->TargetX, 140);
  // Another 3500 ms cover the next delay and the end of the path, where 100, 120, 140 turns into
  // 140, 120, 100.
  Frames(35, 100);
  EXPECT_EQ(npc_->Waypoints[1].X, 140) << "at the end the path is reversed";
  EXPECT_EQ(npc_->Waypoints[3].X, 100);
}

TEST_F(EventNpcs, ThePrizeAnimationRunsItsPhasesAndHandsTheItemOver) {
  delete FItem;
  FItem = new TFItem;
  FItem->ReadRecords(table_rows::ItemFile()
                         .Add(table_rows::Item(Prize).Picture(3).Kind(9).Name(cp874("ดาบ")))
                         .Bytes());
  npc_->PlaceAt(300, 300);
  npc_->StartPrize(7, Prize);
  EXPECT_EQ(Player->EventNpcBusy, 1);
  Frames(1);
  EXPECT_EQ(npc_->PrizePhase, 2);
  ASSERT_NE(npc_->PrizeLight, nullptr);
  EXPECT_EQ(npc_->PrizeLight->PictureName, "L10552");
  EXPECT_EQ(npc_->PrizeLight->X, npc_->ScreenX - 13);
  Frames(1, 4800);
  EXPECT_EQ(npc_->PrizePhase, 2) << "the first light plays for 5000 ms";
  Frames(1, 200);
  EXPECT_EQ(npc_->PrizePhase, 3);
  EXPECT_EQ(npc_->PrizeLight->PictureName, "L10555") << "items 46131..46136 have their own light";
  EXPECT_EQ(npc_->PrizeLight->X, npc_->ScreenX - 48);
  EXPECT_EQ(Player->Bag[1].Id, 0);
  // The item is handed over only when the second light ends, which 3 * 150 = 450 ms cover; the
  // busy flag is cleared by then too.
  Frames(3, 150);
  EXPECT_EQ(npc_->PrizePhase, 0);
  EXPECT_EQ(npc_->PrizeLight, nullptr);
  EXPECT_EQ(Player->EventNpcBusy, 0);
  EXPECT_EQ(Player->Bag[1].Id, Prize);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ได้รับ ดาบ"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1300u);
  ASSERT_FALSE(TalkMsgForm->List->Messages.empty());
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages.back().Text), cp874("ได้รับ ดาบ"));
}

TEST_F(EventNpcs, ASecondPrizeHandsTheFirstOverAtOnce) {
  npc_->StartPrize(0, 501);
  Frames(1);
  // No frame runs between this call and the checks: StartPrize itself gives the pending item to
  // the player, then begins again at phase 1 with the new one.
  npc_->StartPrize(0, 502);
  EXPECT_EQ(Player->Bag[1].Id, 501);
  EXPECT_EQ(npc_->PrizeItem, 502);
  EXPECT_EQ(npc_->PrizePhase, 1);
  EXPECT_EQ(Player->EventNpcBusy, 1);
}
}  // namespace
}  // namespace presence_test
