// The organisation works on the map read back as pixels and fields: the work effects by kind,
// the building's stage, the recruits joining every 327,272 ms, the feather bar with its caption,
// the end messages 39/53, 39/56 and 39/59 and the stop the server receives (39/54).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/light.h"
#include "platform/codepage.h"
#include "social/army_recruit.h"
#include "tests/world/player/work_bar_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace org_work_test {
namespace {
using work_bar_test::PixelOf;
using work_bar_test::SolidBmp;
using work_bar_test::WorkBarTest;

// The tests set work fields on Player or deliver a server message, draw a frame, and then compare
// light fields, figure positions and pixels of the back buffer. Time is moved by clock_->Advance
// or by back-dating WorkStart, so no test waits. Lights are made while a frame is drawn and stay
// until ClearOrgResourceLights or an end message, so cases that change the kind or stage clear
// them first.
constexpr uint32_t EffectColour = 0x30D050;
constexpr uint32_t Hour = 3600000;

class OrgWork : public WorkBarTest {
 protected:
  void SetUp() override {
    WorkBarTest::SetUp();
    std::vector<PackMember> pictures;
    // The five pictures share one colour, so a pixel search tells only that some effect was drawn;
    // PictureName tells which one.
    for (const char* name :
         {"OrgResource1", "OrgResource2", "OrgResource3", "OrgResource4", "OrgResource5"})
      pictures.push_back({std::string(name) + ".bmp", SolidBmp(20, 40, EffectColour)});
    StartStore(pictures);
  }
  // Gives a borrowed pointer, null when the entry has no light. It must not be used after the
  // lights are cleared.
  TLight* Effect(size_t entry) { return Player->OrgResourceLights[entry].get(); }
};

TEST_F(OrgWork, EachProductionStartsItsEffectsAtThePlayersPlace) {
  struct Placed {
    size_t entry;
    const char* picture;
    int32_t dx, dy;
  };
  struct Case {
    uint8_t kind;
    std::vector<Placed> started;
  };
  const std::vector<Case> cases = {
      {1, {{1, "OrgResource1", 25, 20}}},
      {2, {{1, "OrgResource2", 50, 30}}},
      {3, {}},
      {4,
       {{1, "OrgResource3", -80, 10},
        {2, "OrgResource3", 70, 0},
        {3, "OrgResource3", -10, 30},
        {4, "OrgResource3", -40, -20}}},
      {5, {{1, "OrgResource5", 40, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    Player->ClearOrgResourceLights();
    Player->WorkKind = c.kind;
    Frame();
    size_t active = 0;
    for (size_t entry = 1; entry <= 4; ++entry) {
      ASSERT_NE(Effect(entry), nullptr) << "all four are made";
      // Lights that a kind does not need exist but stay inactive: kind 3 has four lights and none
      // active, kind 4 has all four active.
      active += Effect(entry)->Active != 0;
    }
    EXPECT_EQ(active, c.started.size());
    for (const Placed& p : c.started) {
      const TLight& light = *Effect(p.entry);
      EXPECT_EQ(light.PictureName, p.picture);
      EXPECT_EQ(light.X, 300 + p.dx);
      EXPECT_EQ(light.Y, 300 + p.dy);
      EXPECT_EQ(light.FrameInterval, 150000u);
      EXPECT_TRUE(light.Loop);
      EXPECT_EQ(light.YOffset, 25);
      EXPECT_EQ(light.LastFrame, 4);
    }
    EXPECT_EQ(BufferHas(PixelOf(EffectColour)), !c.started.empty());
  }
  // The effects stay where they were made.
  const TLight* first = Effect(1);
  // Moves the player after the last case, kind 5. The same pointer and the old X of 340 show that
  // the light is neither rebuilt nor carried along.
  Player->ScreenX += 100;
  Frame();
  EXPECT_EQ(Effect(1), first);
  EXPECT_EQ(Effect(1)->X, 300 + 40) << "the construction's effect where it began";
}

TEST_F(OrgWork, TheBuildingShowsTheStageItsRecruitsReached) {
  struct Case {
    uint32_t recruits;
    uint8_t frame;
  };
  // 67 recruits still give frame 2 and 70 give frame 3, so a change of stage lies between them;
  // 500 shows that the frame stops at 3.
  for (const Case c :
       {Case{0, 0}, Case{23, 1}, Case{45, 2}, Case{67, 2}, Case{70, 3}, Case{500, 3}}) {
    SCOPED_TRACE(c.recruits);
    Player->ClearOrgResourceLights();
    Player->BuildKind = 2;
    Player->RecruitCount = c.recruits;
    Frame();
    const TLight& building = *Effect(1);
    EXPECT_EQ(building.PictureName, "OrgResource4");
    EXPECT_EQ(building.X, 350);
    EXPECT_EQ(building.Y, 350);
    EXPECT_FALSE(building.Loop);
    EXPECT_EQ(building.FrameInterval, 2700000u);
    EXPECT_EQ(building.FrameIndex, c.frame);
  }
  EXPECT_TRUE(BufferHas(PixelOf(EffectColour)));
  Player->StallOpen = 1;
  Frame();
  EXPECT_FALSE(BufferHas(PixelOf(EffectColour))) << "nothing while the stall is open";
  Player->StallOpen = 0;
  Deliver(TBodyBuilder(39, 56));
  EXPECT_EQ(Player->BuildKind, 0);
  EXPECT_EQ(Effect(1), nullptr);
  EXPECT_EQ(Player->Action, 8);
}

TEST_F(OrgWork, RecruitsStandInTwoRowsAndOneMoreJoinsEvery327272Ms) {
  folder_.Write("Data\\Npc.Dat", NpcFile({NpcEntry{"Pike", 0, 37001}}));
  FNpc = new TFNpc;
  FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
  Px_ArmyRecruit = new TPx_ArmyRecruit;
  Px_ArmyRecruit->SelectedArmyType = 12;
  Map->ViewX = 100;
  Map->ViewY = 1000;
  Player->BuildKind = 1;
  Player->WorkDuration = Hour;
  Player->RecruitCount = 4;
  Player->MakeRecruits();
  EXPECT_EQ(Player->OrgResourceFrames, 1) << "4 x 1,200,000 / 3,600,000 = 1.33";
  for (int32_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(Player->Recruits[size_t(i)], nullptr);
    const THuman& r = *Player->Recruits[size_t(i)];
    // Two rows of five. For i = 7, x is 522 - 120 = 402 and y is 1405 + 80 = 1485, which the view
    // at 100, 1000 turns into 302, 485 on the screen.
    const int32_t x = i < 5 ? 442 - 60 * i : 522 - 60 * (i - 5);
    const int32_t y = i < 5 ? 1375 + 40 * i : 1405 + 40 * (i - 5);
    EXPECT_EQ(r.Id, 37001) << "the army type's NPC";
    EXPECT_EQ(r.X, x);
    EXPECT_EQ(r.Y, y);
    EXPECT_EQ(r.TargetX, x);
    EXPECT_EQ(r.ScreenX, x - 100);
    EXPECT_EQ(r.ScreenY, y - 1000);
    EXPECT_EQ(r.Pose, 9);
  }
  // One millisecond short of the interval must change nothing; the single millisecond added next
  // completes it.
  clock_->Advance(327271);
  Frame();
  EXPECT_EQ(Player->OrgResourceFrames, 1);
  clock_->Advance(1);
  Frame();
  EXPECT_EQ(Player->OrgResourceFrames, 2);
  // Twelve more intervals would take the count from 2 to 14, so the limit of ten is really
  // reached.
  for (int k = 0; k < 12; ++k) {
    clock_->Advance(327272);
    Frame();
  }
  EXPECT_EQ(Player->OrgResourceFrames, 10) << "never more than ten";
  EXPECT_FALSE(BufferHas(PixelOf(EffectColour))) << "recruiting shows no effect";

  // 40 x 1,200,000 / 3,600,000 is 13.3, so the limit must hold for the starting count as well.
  Player->RecruitCount = 40;
  Player->MakeRecruits();
  EXPECT_EQ(Player->OrgResourceFrames, 10);
  Px_ArmyRecruit->SelectedArmyType = 30;
  Player->MakeRecruits();
  EXPECT_EQ(Player->Recruits[0], nullptr) << "no army type, no figures";

  Deliver(TBodyBuilder(39, 56));
  EXPECT_EQ(Player->OrgResourceFrames, 0);
  delete Px_ArmyRecruit;
  Px_ArmyRecruit = nullptr;
  delete FNpc;
  FNpc = nullptr;
}

TEST_F(OrgWork, TheProductionEndsWithItsEffects) {
  // Kind 4 is used because it has all four lights active, so the end message has each of them to
  // remove.
  Player->WorkKind = 4;
  Frame();
  ASSERT_NE(Effect(4), nullptr);
  Deliver(TBodyBuilder(39, 53));
  EXPECT_EQ(Player->WorkKind, 0);
  for (size_t entry = 1; entry <= 4; ++entry) EXPECT_EQ(Effect(entry), nullptr);
  EXPECT_EQ(Player->Action, 8);
}

TEST_F(OrgWork, TheFeatherBarCountsTimeAndFeathersUnderItsCaption) {
  Player->FeatherKind = 1;
  Player->WorkDuration = Hour;
  struct Case {
    uint32_t passed;
    uint32_t feathers;
    // A step is three pixels wide. In the third case 11 + 7 steps give 18, or 54 pixels; in the
    // last, 22 + 7 would be 29, but the bar is full at 22 steps, or 66 pixels.
    int32_t pixels;
  };
  // Half the hour is 11 steps; 10 feathers are 10 x 2,640,000 / 3,600,000 = 7.3 steps.
  for (const Case c :
       {Case{1800000, 0, 33}, Case{0, 10, 21}, Case{1800000, 10, 54}, Case{3600000, 10, 66}}) {
    SCOPED_TRACE(c.passed);
    Player->RecruitCount = c.feathers;
    // Back-dating the start lets a case with 0 ms passed follow one with 1,800,000, which
    // advancing the clock could not do.
    Player->WorkStart = GetTickCount() - c.passed;
    Frame();
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(FilledPixels(), c.pixels);
  }
  const std::vector<uint16_t> drawn = BackPixels();
  EXPECT_EQ(drawn, ExpectedText({{285, 300, cp950("製造羽毛")}})) << "the caption over the bar";
  // Guards the comparison above, which would also hold if the caption came out blank on both
  // sides.
  EXPECT_NE(drawn, ExpectedText({})) << "the caption shows";
  Player->StallOpen = 1;
  Frame();
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(BackPixels(), ExpectedText({}));
  Player->StallOpen = 0;

  Player->StopFeather();
  EXPECT_EQ(Player->FeatherKind, 0);
  // The second call finds FeatherKind already 0 and sends nothing, so only one 39/54 is on record.
  Player->StopFeather();
  EXPECT_EQ(Requests(39, 54, 1), std::vector<std::string>{TBodyBuilder(39, 54)});
  Frame();
  EXPECT_FALSE(BarShown());
  Player->FeatherKind = 1;
  Deliver(TBodyBuilder(39, 59));
  EXPECT_EQ(Player->FeatherKind, 0);
  EXPECT_EQ(Player->Action, 8);
  EXPECT_EQ(Requests(39, 54, 1).size(), 1u) << "the server's end asks nothing";
}
}  // namespace
}  // namespace org_work_test
