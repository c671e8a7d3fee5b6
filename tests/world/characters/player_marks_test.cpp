// Another player's marks as the character pass draws them frame by frame:
// the party banner's frames, the rising text, the waiting sign, the players
// that are never drawn, the stall title and the water-war target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/characters/world_fixture.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
// Puts one other player into slot 1, runs whole character passes over it and reads the marks'
// counters back from the player. Frame moves the clock before the pass, so the marks see the time
// after the step. Enter fills the slot by hand and therefore has to bring PlayerCount and the
// highest slot up to date itself. The stall and water-war tests run no frame and call the player's
// methods directly.
class PlayerMarks : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    HumManage->WorldReady = true;
  }
  TPlayers& Enter(int32_t id) {
    TPlayers& p = *THumManage::MakePlayer(1);
    p.Id = id;
    p.Present = true;
    p.PlaceAt(200, 200);
    HumManage->PlayerCount = 1;
    HumManage->UpdateHighestSlot();
    return p;
  }
  void Frame(uint32_t ms) {
    clock_->Advance(ms);
    MoveAllHumans();
    HumManage->BuildDrawList();
    HumManage->DrawHumans();
  }
};

TEST_F(PlayerMarks, ALeadersBannerShowsItsSixFramesOneEvery200Ms) {
  TPlayers& p = Enter(7001);
  p.TeamState = 1;
  // The banner's frames count from this tick, so it has to be the present one.
  p.BannerTime = GetTickCount();
  std::vector<int> frames;
  for (int k = 0; k < 14; ++k) {
    Frame(100);
    frames.push_back(p.BannerFrame);
  }
  // Entry k is read 100 x (k + 1) ms after BannerTime: 200 ms gives frame 1, 1000 ms frame 5, and
  // 1200 ms wraps to 0.
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0, 1}));
}

TEST_F(PlayerMarks, ARisingTextRisesTenPixelsEvery100MsAndGoesAfterAbout1100Ms) {
  TPlayers& p = Enter(7001);
  p.ShowRisingText("ExpUP", 0);
  std::vector<int> heights;
  for (int k = 0; k < 12; ++k) {
    Frame(100);
    heights.push_back(p.RiseHeight);
  }
  // The twelfth frame adds nothing, and the height keeps its last value instead of going back to
  // 0.
  EXPECT_EQ(heights, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 110}));
  EXPECT_EQ(p.RiseText, "") << "gone once it rose past 100";
}

TEST_F(PlayerMarks, TheWaitingSignCountsItsFourFramesEvery500Ms) {
  TPlayers& p = Enter(7001);
  p.StartWaiting();
  std::vector<int> frames;
  for (int k = 0; k < 5; ++k) {
    Frame(500);
    frames.push_back(p.WaitFrame);
  }
  // The frames run from 1 to 4, so 4 is followed by 1 and not by 0.
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1, 2}));
  p.StopWaiting();
  Frame(500);
  // A sign still running would have gone on to 3.
  EXPECT_EQ(p.WaitFrame, 2);
}

TEST_F(PlayerMarks, PlayersOfTheHiddenIdsAndRightsClassesShowNoMarks) {
  // Id 401 is the counter-check, one past the hidden 400. Its single pass after 300 ms gives
  // banner frame 300 / 200 = 1 but just one rise of 10.
  for (const int32_t id : {120, 301, 350, 400, 401}) {
    TPlayers& p = Enter(id);
    p.TeamState = 1;
    p.BannerTime = GetTickCount();
    p.ShowRisingText("UP", 0);
    Frame(300);
    EXPECT_EQ(p.BannerFrame, id == 401 ? 1 : 0) << id;
    EXPECT_EQ(p.RiseHeight, id == 401 ? 10 : 0) << id;
    HumManage->ClearPlayers();
  }
}

TEST_F(PlayerMarks, AStallTitleKeepsFourteenCharacters) {
  TPlayers& p = Enter(7001);
  p.OpenStall("ABCDEFGHIJKLMNOPQRST", 4);
  EXPECT_EQ(p.StallTitle, "ABCDEFGHIJKLMN");
  EXPECT_EQ(p.StallOpen, 1);
}

TEST_F(PlayerMarks, TheWaterWarDropsATargetThatIsGoneOrVanishing) {
  Player->MapMode = 2;
  Enter(7001);
  TMapNpc npc(804);
  MapNpcs[4] = &npc;
  struct Case {
    uint8_t kind;
    int32_t index;
    bool vanishing;
    bool kept;
  };
  // The order matters: StartVanish stays in effect on the shared npc, so the case that keeps index
  // 4 comes before it. Follower 9 is kept although nothing was set up for it.
  for (const Case& c : {Case{PickPlayer, 1, false, true}, Case{PickPlayer, 2, false, false},
                        Case{PickPlayer, 0, false, false}, Case{PickEventNpc, 4, false, true},
                        Case{PickEventNpc, 4, true, false}, Case{PickEventNpc, 5, false, false},
                        Case{PickFollower, 9, false, true}}) {
    if (c.vanishing) npc.StartVanish(1000);
    Player->WaterTargetKind = c.kind;
    Player->WaterTargetIndex = c.index;
    Player->CheckTarget();
    EXPECT_EQ(Player->WaterTargetKind, c.kept ? c.kind : 0) << int(c.kind) << " " << c.index;
    EXPECT_EQ(Player->WaterTargetIndex, c.kept ? c.index : 0);
  }
  Player->MapMode = 0;
  // This kind was kept in the last case above, so here the map mode alone clears it.
  Player->WaterTargetKind = PickFollower;
  Player->WaterTargetValues = {1, 2, 3};
  Player->CheckTarget();
  EXPECT_EQ(Player->WaterTargetKind, 0) << "outside the water war nothing is kept";
  EXPECT_EQ(Player->WaterTargetValues[2], 0);
  // The table points at a local object, so the entry must be emptied before npc goes out of scope.
  MapNpcs[4] = nullptr;
}
}  // namespace
