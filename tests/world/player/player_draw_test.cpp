// The local player's own drawing read back as pixels: the aura of 23/38, the cultivation caption
// and lights, the work and building bars, the walking general of 25/21 and the hit-point bar,
// with the messages sent by the scripted server and the frames drawn by the character manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fight/calculator.h"
#include "items/equip_form2.h"
#include "media/bmp_decoder.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/thai_break.h"
#include "tests/kit/software_store.h"
#include "tests/world/characters/presence_fixture.h"
#include "tests/world/player/work_bar_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "world/characters/follow_npc.h"
#include "world/characters/overlay_text.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"

namespace presence_test {
namespace {

// Each picture has its own solid colour, so a single pixel read back tells which picture was drawn
// there.
constexpr uint32_t AuraColour = 0xC83228;
constexpr uint32_t CultivationAColour = 0x28C832;
constexpr uint32_t CultivationBColour = 0x3228C8;
constexpr uint32_t FrameColour = work_bar_test::BarFrameColour;
constexpr uint32_t FillColour = work_bar_test::BarFillColour;
constexpr uint32_t RailColour = 0xC82828;
constexpr uint32_t HpColour = 0x28C828;

using work_bar_test::PixelOf;

std::vector<uint8_t> Solid(int32_t w, int32_t h, uint32_t rgb) {
  return work_bar_test::SolidBmp(w, h, rgb);
}

// Adds the light strips, the hit-point pictures and an event NPC to the work-bar fixture. Tests
// set up Player or deliver a server message, draw with Frame, and read the result back: captions
// from the back surface, lights and bars from the buffer.
class PlayerDraw : public work_bar_test::WorkBarTest {
 protected:
  void SetUp() override {
    PresenceTest::SetUp();
    // The effect strips: 15, 12 and 8 frames of 10 pixels' height; the work bars come with the
    // fixture's store.
    StartStore({{"L10016.bmp", Solid(20, 150, AuraColour)},
                {"L10091.bmp", Solid(20, 120, CultivationAColour)},
                {"Badoyow.bmp", Solid(20, 80, CultivationBColour)},
                {"icon_rail2.bmp", Solid(40, 6, RailColour)},
                {"icon_HP2.bmp", Solid(40, 4, HpColour)}});
    EventManage = new TEventManage;
  }
  void TearDown() override {
    // The entry points at a member of this fixture, so it is cleared before the fixture goes away.
    MapNpcs[1] = nullptr;
    delete EventManage;
    EventManage = nullptr;
    WorkBarTest::TearDown();
  }

  // Wipes both surfaces for a test that draws without Frame.
  void Clear() {
    Back().Fill(0);
    std::fill(buffer_.begin(), buffer_.end(), 0);
  }
  bool AnyBufferPixel() const {
    return std::any_of(buffer_.begin(), buffer_.end(), [](uint16_t p) { return p != 0; });
  }
  // The hermit the cultivation asks for, as the map's first event NPC.
  void PlaceHermit(int32_t id = 15166) {
    // MapNpcs receives a plain pointer and does not own the hermit. The entries count from 1, so a
    // RoleCount of 1 covers this one.
    hermit_.Id = id;
    MapNpcs[1] = &hermit_;
    EventManage->RoleCount = 1;
  }
  // Meets every condition for the caption at once: level, map, pose and hermit.
  void Cultivating() {
    Player->Level = 10;
    Player->MapNo = 11423;
    Player->Pose = 47;
    PlaceHermit();
  }

  TMapNpc hermit_{801};
};

TEST_F(PlayerDraw, TwoAurasTenSecondsApartLastTwoMinutesFromTheFirst) {
  const std::string aura = TBodyBuilder(23, 38);
  Deliver(aura);
  const uint32_t start = GetTickCount();
  Frame();
  EXPECT_TRUE(AnyBufferPixel()) << "the aura light shows";
  clock_->Advance(10000);
  Deliver(aura);
  // The second aura leaves the start where it was, so the 120 s are counted from the first message
  // and not from this one.
  EXPECT_EQ(Player->AuraStart, start);
  EXPECT_EQ(Player->AuraDuration, 120000u);
  // Frames keep the light going: it starts again each time it has played its 15 frames.
  for (uint32_t t = 10000; t < 119000; t += 1000) {
    clock_->Advance(1000);
    Frame();
  }
  clock_->Advance(500);
  Frame();
  EXPECT_EQ(Player->AuraState, 1);
  EXPECT_TRUE(AnyBufferPixel()) << "at 119.5 s";
  clock_->Advance(500);
  Frame();
  EXPECT_EQ(Player->AuraState, 0);
  EXPECT_EQ(Player->AuraLight, nullptr);
  // The light is freed in the frame above; the empty buffer is checked on the frame after it.
  Frame();
  EXPECT_FALSE(AnyBufferPixel()) << "after 120 s";
}

TEST_F(PlayerDraw, TheAuraLightStandsBelowAndLeftOfTheFeet) {
  Deliver(TBodyBuilder(23, 38));
  Frame();
  // Centred 10 pixels left of the feet, its bottom 40 below them, lifted by its y offset.
  TRect box{800, 600, -1, -1};
  // The box starts inside out, so the first lit pixel sets all four sides. Right and bottom are
  // one past the last pixel, which makes the differences below the true width and height.
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x)
      if (Buffer(x, y) != 0) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  // Holds only if some pixel was lit; otherwise Left is still 800 and Right -1.
  ASSERT_LT(box.Left, box.Right);
  EXPECT_EQ(box.Right - box.Left, 20);
  // The feet are at screen x 300.
  EXPECT_EQ((box.Left + box.Right) / 2, 300 - 10);
  // One frame of the strip, not its whole height of 150.
  EXPECT_EQ(box.Bottom - box.Top, 10);
}

TEST_F(PlayerDraw, TheCultivationCaptionNeedsEveryCondition) {
  struct Case {
    const char* what;
    uint8_t level;
    uint16_t map;
    uint8_t pose;
    uint8_t stall;
    int32_t npc;
    bool shown;
  };
  // The first two rows hold; each later row breaks a single condition of the first, so a failure
  // names its cause. Poses 45 and 50 lie just outside the accepted ones.
  const Case cases[] = {
      {"all hold", 10, 11423, 47, 0, 15166, true},
      {"another cultivation map", 30, 12402, 46, 0, 15166, true},
      {"level 9", 9, 11423, 47, 0, 15166, false},
      {"another map", 10, 1201, 47, 0, 15166, false},
      {"pose 45", 10, 11423, 45, 0, 15166, false},
      {"pose 50", 10, 11423, 50, 0, 15166, false},
      {"stall open", 10, 11423, 47, 1, 15166, false},
      {"no hermit", 10, 11423, 47, 0, 15167, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shown flag and lights survive a change of pose, so without this reset one case would leak
    // into the next.
    Player->CultivationShown = 0;
    Player->CultivationLightA.reset();
    Player->CultivationLightB.reset();
    Player->Level = c.level;
    Player->MapNo = c.map;
    Player->Pose = c.pose;
    Player->StallOpen = c.stall;
    PlaceHermit(c.npc);
    // Five points past the total for level 3 must read as level 3 with 5 of the points between
    // levels 3 and 4.
    Player->CultivationPoints = int32_t(TCalculator::TotalPoints(3) + 5);
    Frame();
    const std::vector<uint16_t> drawn = BackPixels();
    const int64_t cost = TCalculator::TotalPoints(4) - TCalculator::TotalPoints(3);
    const std::vector<uint16_t> caption =
        ExpectedText({{285, 285, cp874("บำเพ็ญพรต 3")}, {285, 300, "5/" + std::to_string(cost)}});
    // The whole surface is compared, so any stray text fails the case too.
    EXPECT_EQ(drawn == caption, c.shown);
    EXPECT_EQ(Player->CultivationShown, c.shown ? 1 : 0);
    if (!c.shown) {
      EXPECT_EQ(drawn, ExpectedText({}));
    }
  }
}

TEST_F(PlayerDraw, CultivationLightsHideOutsideThePoseAndComeBackWithoutRestarting) {
  Cultivating();
  Frame();
  ASSERT_EQ(Player->CultivationShown, 1);
  clock_->Advance(200);
  Frame();
  EXPECT_TRUE(BufferHas(PixelOf(CultivationBColour))) << "the second light is opaque";
  EXPECT_TRUE(AnyBufferPixel());
  // Outside the pose the lights are not drawn, but the flag and the light objects stay.
  Player->Pose = 12;
  clock_->Advance(200);
  Frame();
  EXPECT_FALSE(AnyBufferPixel());
  EXPECT_EQ(Player->CultivationShown, 1);
  // Kept to compare the address after the pose returns; it is never dereferenced.
  const TLight* a = Player->CultivationLightA.get();
  Player->Pose = 48;
  clock_->Advance(200);
  Frame();
  EXPECT_TRUE(BufferHas(PixelOf(CultivationBColour)));
  EXPECT_EQ(Player->CultivationLightA.get(), a) << "the same lights, not made again";
}

TEST_F(PlayerDraw, AWorkBarFillsByTimeShowsFullFromStep19AndALevel0WorkBeginsAgain) {
  Player->WorkKind = 2;
  Player->WorkDuration = 22000;
  Player->WorkRecords[2].Points = 0;
  struct Case {
    uint32_t passed;
    int32_t steps;
  };
  // 1000 ms a step; 8500 ms is 8.5 steps, which rounds to the even 8.
  const Case cases[] = {{0, 0}, {1000, 1}, {8500, 8}, {9500, 10}, {18000, 18}, {19000, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passed);
    // The start is moved back instead of the clock forward, so each case is independent of the one
    // before.
    Player->WorkStart = GetTickCount() - c.passed;
    Frame();
    const int32_t left = 300 - 15, top = 300 + 15;
    // Column 69 lies beyond the widest fill of 22 * 3 = 66 pixels, so it shows the frame at any
    // step.
    EXPECT_EQ(Buffer(left + 69, top + 10), PixelOf(FrameColour)) << "the frame";
    if (c.steps > 0) {
      // A step is 3 pixels wide. The last filled column and the frame right after it fix the width
      // exactly: for 8 steps column 23 is filled and column 24 is not.
      EXPECT_EQ(Buffer(left + 3 * c.steps - 1, top + 10), PixelOf(FillColour));
    }
    EXPECT_EQ(Buffer(left + 3 * c.steps, top), PixelOf(FrameColour));
  }
  // The last case was the full bar, and drawing it moved WorkStart to the present.
  EXPECT_EQ(Player->WorkStart, GetTickCount()) << "the full bar of level 0 starts again";
  Frame();
  EXPECT_EQ(Buffer(285, 315), PixelOf(FrameColour)) << "empty again";
}

TEST_F(PlayerDraw, TheWorkBarsNameTheWorkItsLevelAndThePointsWithinIt) {
  Player->WorkKind = 4;
  Player->WorkDuration = 22000;
  Player->WorkStart = GetTickCount();
  // The points decide the level: 7 past the total for level 2. The frame works out the level and
  // stores it in the record.
  Player->WorkRecords[4].Points = int32_t(TCalculator::TotalPoints(2) + 7);
  Frame();
  const std::vector<uint16_t> drawn = BackPixels();
  const int64_t cost = TCalculator::TotalPoints(3) - TCalculator::TotalPoints(2);
  EXPECT_EQ(drawn,
            ExpectedText({{285, 285, cp874("ทำนา 2")}, {285, 300, "7/" + std::to_string(cost)}}));
  EXPECT_EQ(Player->WorkRecords[4].Level, 2);
  // A level above 0 keeps its full bar.
  Player->WorkStart = GetTickCount() - 30000;
  Frame();
  EXPECT_EQ(Player->WorkStart, GetTickCount() - 30000);

  // With no work running the building bar takes the place, here at level 0 with no points.
  Player->WorkKind = 0;
  Player->BuildKind = 1;
  Frame();
  const std::string first = std::to_string(TCalculator::TotalPoints(1));
  EXPECT_EQ(BackPixels(),
            ExpectedText({{285, 285, cp874("รับสมัครทหาร0")}, {285, 300, "0/" + first}}));
  Player->StallOpen = 1;
  Frame();
  EXPECT_FALSE(AnyBufferPixel()) << "no bar while the stall is open";
}

TEST_F(PlayerDraw, RecruitsCountTwoMinutesEachOnTheBuildingBar) {
  Player->BuildKind = 1;
  Player->WorkDuration = 3600000;
  Player->RecruitCount = 10;
  struct Case {
    uint32_t passed;
    int32_t steps;
  };
  // 10 x 120,000 x 22 / 3,600,000 = 7.3 steps before any time has passed; no restart at 22.
  const Case cases[] = {{0, 7}, {163637, 8}, {3600000, 22}, {7200000, 22}};
  // The recruits' time is added to the time passed: (163637 + 1200000) * 22 / 3600000 = 8.3, drawn
  // as 8. At 3600000 the sum would give 29 steps and is held at 22.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passed);
    const uint32_t start = GetTickCount() - c.passed;
    Player->WorkStart = start;
    Frame();
    const int32_t left = 285, top = 315;
    EXPECT_EQ(Buffer(left + 3 * c.steps - 1, top + 5), PixelOf(FillColour));
    EXPECT_EQ(Buffer(left + 3 * c.steps, top + 5), PixelOf(FrameColour));
    // Unlike the work bar of level 0, a full building bar does not start again.
    EXPECT_EQ(Player->WorkStart, start);
  }
  // A server's count and duration far out of proportion only fill the bar.
  Player->RecruitCount = 100000;
  Player->WorkDuration = 1;
  Player->WorkStart = GetTickCount() + 5;
  Frame();
  EXPECT_EQ(Buffer(285 + 65, 320), PixelOf(FillColour));
}

TEST_F(PlayerDraw, AWalkingGeneralComesToThePlayerAndTurnsBackInStates2And4) {
  struct Case {
    uint8_t state;
    bool turnsBack;
  };
  for (const Case& c : {Case{2, true}, Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(int(c.state));
    Deliver(TBodyBuilder(25, 21).I32(3301).U8(c.state));
    ASSERT_NE(Player->WalkingGeneral, nullptr);
    // Valid until the general is freed on arrival, so the checks after the loop go through
    // Player->WalkingGeneral again.
    THuman& g = *Player->WalkingGeneral;
    EXPECT_EQ(g.X, 1000);
    EXPECT_EQ(g.ScreenX, 700);
    EXPECT_EQ(g.TargetX, 600);
    EXPECT_EQ(g.TargetY, 400);
    EXPECT_EQ(g.Speed, 0.36);
    // 400 pixels at 0.36 a millisecond: there within 1.2 s.
    for (int i = 0; i < 13 && Player->WalkingGeneral && Player->WalkingGeneralState != 0; ++i) {
      clock_->Advance(100);
      Frame();
    }
    // In state 3 he is gone after the first arrival, so there is no way back to follow.
    if (!c.turnsBack) {
      EXPECT_EQ(Player->WalkingGeneral, nullptr);
      continue;
    }
    ASSERT_NE(Player->WalkingGeneral, nullptr);
    EXPECT_EQ(Player->WalkingGeneralState, 0);
    // He turns at the player's place and leaves for the right edge with state 0.
    EXPECT_EQ(Player->WalkingGeneral->TargetX, Map->Width);
    EXPECT_EQ(Player->WalkingGeneral->X, 600);
    // Up to 60 frames cover 6000 * 0.36 = 2160 pixels.
    for (int i = 0; i < 60 && Player->WalkingGeneral; ++i) {
      clock_->Advance(100);
      Frame();
    }
    EXPECT_EQ(Player->WalkingGeneral, nullptr) << "freed on the second arrival";
  }
}

TEST_F(PlayerDraw, ALeavingGeneralIsOneOfTheFollowersAndWalksToTheMapsRightEdge) {
  auto follower = std::make_unique<TFollowNpc>(901, Player);
  follower->Id = 3302;
  follower->Present = true;
  // The follower moves into Player below; this pointer still reaches it.
  TFollowNpc* f = follower.get();
  Player->Followers[1] = std::move(follower);
  Player->FollowerCount = 1;
  // An id no follower has, which must neither hide the follower nor make a walking general.
  Deliver(TBodyBuilder(25, 21).I32(3399).U8(1));
  EXPECT_EQ(f->Visible, 1) << "not a follower: nothing moves";
  Frame();
  EXPECT_EQ(Player->WalkingGeneral, nullptr);

  Deliver(TBodyBuilder(25, 21).I32(3302).U8(1));
  // The follower is hidden while the walking general stands in for it, starting at the player's
  // own x.
  EXPECT_EQ(f->Visible, 0);
  ASSERT_NE(Player->WalkingGeneral, nullptr);
  EXPECT_EQ(Player->WalkingGeneral->X, 600);
  EXPECT_EQ(Player->WalkingGeneral->TargetX, Map->Width);
  EXPECT_EQ(Player->WalkingGeneral->TargetY, 400);
  EXPECT_EQ(Player->WalkingGeneral->Pose, 6) << "facing right";
  clock_->Advance(1000);
  Frame();
  // 600 + 1000 * 0.36 = 960, with 2 pixels of tolerance.
  EXPECT_NEAR(Player->WalkingGeneral->X, 960, 2);
}

TEST_F(PlayerDraw, TheHitPointBarIsFortyPixelsForFullHitPointsAndEmptyWithoutMaximum) {
  struct Case {
    uint16_t hp, maxHp;
    int32_t width;
  };
  // The width is 40 * hp / maxHp, held at 40: 50 of 100 gives 20 and 150 of 100 stays 40. 1 of 80
  // is half a pixel and shows none, and a maximum of 0 must give an empty bar instead of a
  // division.
  const Case cases[] = {{50, 100, 20}, {150, 100, 40}, {100, 100, 40}, {10, 0, 0}, {1, 80, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp);
    hermit_.NpcCategory = 35;
    hermit_.Hp = c.hp;
    hermit_.MaxHp = c.maxHp;
    hermit_.ScreenX = 400;
    hermit_.ScreenY = 300;
    hermit_.FigureHeight = 90;
    hermit_.RailPicture = PicDB->GetIndex("icon_rail2");
    hermit_.HpBarPicture = PicDB->GetIndex("icon_HP2");
    PlaceHermit(4000);
    // The manager is called directly here, without Frame, so the last case's pixels are wiped
    // first.
    Clear();
    HumManage->BuildDrawList();
    HumManage->DrawLabels();
    // 18 pixels left of the NPC's screen x and 16 above the top of its figure: 300 - 90 - 16 =
    // 194.
    const int32_t left = 382, top = 194;
    if (c.width > 0) {
      EXPECT_EQ(Buffer(left + c.width - 1, top + 1), PixelOf(HpColour));
    }
    if (c.width < 40) {
      EXPECT_EQ(Buffer(left + c.width, top + 1), PixelOf(RailColour));
    }
    EXPECT_EQ(Buffer(left + 40, top + 1), 0) << "the bar never runs past its rail";
    // The rail is 6 pixels high and the bar 4, so row 5 shows the rail even under a full bar.
    EXPECT_EQ(Buffer(left, top + 5), PixelOf(RailColour));
  }
}

}  // namespace
}  // namespace presence_test
