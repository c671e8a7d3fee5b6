// The server's event NPC commands through the dispatcher: emotions, actions only where the NPC's
// figure has frames, the action facing another NPC, the walk, the waiting sign, and the light of
// the vanishing NPC 38010 on its map point.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "games/water_manage.h"
#include "media/light.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/jma_writer.h"
#include "tools/program_folder.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace npc_commands_test {
// The figure number is 1000 plus this look, which is why SetUp names the action file 1005.act.
constexpr uint16_t Look = 5;              // figure 1005 of the NPC set
constexpr uint8_t ActionWithFrames = 30;  // its poses 30 and 31 have frames, 28 and 29 none
constexpr uint8_t ActionWithout = 28;

// Puts NPCs into the global table MapNpcs and gives them a figure set built in the test's own
// folder. A test places an NPC, sends command bodies with Receive and reads the NPC's fields; the
// commands find the NPC by its table index, not by its Id.
class NpcCommands : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    clock_ = std::make_unique<TFakeClock>(500000);
    Player->Id = 4711;
    Own(HumManage);
    Own(WaterManage);
    Map = new TMap(nullptr, "");
    Map->GridColumns = 100;
    Map->GridRows = 100;
    for (auto& column : Map->Cells) column.fill(0);
    JmaAction figure;
    figure.name = "1005.act";
    // One count per pose, with the frames following in a single list: poses 30 and 31 have one
    // each, which accounts for the two frames below.
    figure.framesPerPose.assign(32, 0);
    figure.framesPerPose[30] = figure.framesPerPose[31] = 1;
    JmaFrameSpec frame;
    frame.width = 2;
    frame.height = 2;
    frame.pixels.assign(4, 1);
    figure.frames = {frame, frame};
    const JmaFiles files = EncodeJma({figure});
    folder_.Write("jma\\001.jma", files.jma);
    folder_.Write("jma\\001.jxa", files.jxa);
    // Made after both files are written. RoleShow001 only borrows the pointer; set_ keeps the
    // ownership.
    set_ = std::make_unique<Trole_show>("001", 1);
    RoleShow001 = set_.get();
  }
  void TearDown() override {
    // By reference, so that the slot itself is cleared: a pointer left behind would dangle in the
    // next test.
    for (TMapNpc*& npc : MapNpcs) {
      delete npc;
      npc = nullptr;
    }
    RoleShow001 = nullptr;
    set_.reset();
    delete Map;
    Map = nullptr;
    DispatcherTest::TearDown();
    // Goes last, so that the fake clock still exists while the base tears down.
    clock_.reset();
  }
  // Fills one table slot with an NPC in action 8. The slot must be empty, since its old pointer is
  // overwritten without a delete; TearDown frees the new NPC.
  static TMapNpc& Place(size_t index, int32_t id, int32_t x, int32_t y) {
    auto* npc = new TMapNpc;
    npc->Id = id;
    npc->LookNo = Look;
    npc->PlaceAt(x, y);
    npc->SetAction(8);
    MapNpcs[index] = npc;
    return *npc;
  }

  std::unique_ptr<TFakeClock> clock_;
  ProgramFolder folder_;
  std::unique_ptr<Trole_show> set_;
};

TEST_F(NpcCommands, EmotionsAreTheEventPicturesFrom100) {
  TMapNpc& npc = Place(4, 1, 100, 100);
  Receive(TBodyBuilder(22, 7).U16(4).U8(5));
  EXPECT_EQ(npc.EmotionNo, 105);
  // Slots 0 and 3 are empty here. Had one of these messages reached the NPC in slot 4, its emotion
  // would read 109.
  for (const uint16_t index : {uint16_t(0), uint16_t(3), uint16_t(101), uint16_t(65535)})
    EXPECT_NO_THROW(Receive(TBodyBuilder(22, 7).U16(index).U8(9)));
  EXPECT_EQ(npc.EmotionNo, 105);
}

TEST_F(NpcCommands, AnActionPlaysOnlyWhenTheFigureHasItsFrames) {
  TMapNpc& npc = Place(4, 1, 100, 100);
  const uint8_t pose = npc.Pose, action = npc.Action;
  Receive(TBodyBuilder(22, 8).U16(4).U8(ActionWithout));
  EXPECT_EQ(npc.Pose, pose) << "the NPC stays exactly as it was";
  EXPECT_EQ(npc.Action, action);
  EXPECT_EQ(npc.OneShot, 0);
  Receive(TBodyBuilder(22, 8).U16(4).U8(ActionWithFrames));
  EXPECT_EQ(npc.Action, ActionWithFrames);
  EXPECT_EQ(npc.OneShot, 1);
  EXPECT_NO_THROW(Receive(TBodyBuilder(22, 8).U16(200).U8(ActionWithFrames)));
}

TEST_F(NpcCommands, AnActionTowardAnotherNpcTurnsToItAndEndsAWalkOnBothAxes) {
  TMapNpc& a = Place(1, 1, 100, 100);
  TMapNpc& b = Place(2, 2, 300, 100);
  a.TargetX = 200;  // walking right only: not put on its target
  Receive(TBodyBuilder(22, 9).U16(1).U8(ActionWithFrames).U8(2));
  EXPECT_EQ(a.X, 100);
  EXPECT_EQ(a.Action, ActionWithFrames);
  EXPECT_EQ(a.Pose, ActionWithFrames + 1) << "facing B on its right";

  // Now both axes have a way to go, 50 and 60 pixels, and A lands on (150, 160); the walk above,
  // on one axis, left X at 100.
  a.TargetX = 150;
  a.TargetY = 160;
  b.X = 0;
  Receive(TBodyBuilder(22, 9).U16(1).U8(ActionWithFrames).U8(2));
  EXPECT_EQ(a.X, 150) << "a walk on both axes ends on its target at once";
  EXPECT_EQ(a.Y, 160);

  // Back to action 8, so that a command wrongly carried out would show as 30 or 28. Slot 3 is
  // empty; in the second message B exists, but the action has no frames.
  a.SetAction(8);
  Receive(TBodyBuilder(22, 9).U16(1).U8(ActionWithFrames).U8(3));
  Receive(TBodyBuilder(22, 9).U16(1).U8(ActionWithout).U8(2));
  EXPECT_EQ(a.Action, 8) << "without B, or without frames, nothing";
}

TEST_F(NpcCommands, AWalkTakesItsByteIndexAndPoint) {
  TMapNpc& npc = Place(7, 1, 100, 100);
  // The index is one byte here, where the other NPC commands take two. The 99 after it shows in
  // none of the checks.
  Receive(TBodyBuilder(22, 10).U8(7).U8(99).U16(400).U16(260));
  EXPECT_EQ(npc.TargetX, 400);
  EXPECT_EQ(npc.TargetY, 260);
  EXPECT_FALSE(npc.Idle);
  EXPECT_NO_THROW(Receive(TBodyBuilder(22, 10).U8(255).U8(0).U16(1).U16(1)));
  // A body that ends after its index, with no point to read.
  EXPECT_NO_THROW(Receive(TBodyBuilder(22, 10).U8(101)));
  EXPECT_EQ(npc.TargetX, 400);
}

TEST_F(NpcCommands, TheWaitingSignOfTheLocalPlayerOrAnotherOnTheMap) {
  TPlayers* other = HumManage->EnterPlayer(900);
  ASSERT_NE(other, nullptr);
  Receive(TBodyBuilder(20, 44).I32(4711).U8(1));
  Receive(TBodyBuilder(20, 44).I32(900).U8(1));
  EXPECT_EQ(Player->Waiting, 1);
  EXPECT_EQ(other->Waiting, 1);
  // Sent while the sign is on, so that both a switch-off and a stored 3 would be noticed.
  Receive(TBodyBuilder(20, 44).I32(900).U8(3));
  EXPECT_EQ(other->Waiting, 1) << "other values do nothing";
  Receive(TBodyBuilder(20, 44).I32(900).U8(2));
  EXPECT_EQ(other->Waiting, 0);
  EXPECT_NO_THROW(Receive(TBodyBuilder(20, 44).I32(12345).U8(1)));
}

TEST_F(NpcCommands, TheVanishLightStaysOnItsMapPointAndGoesAfterItsFifteenthFrame) {
  Place(3, 38011, 500, 400);
  Receive(TBodyBuilder(22, 3).U16(3).U16(2));
  EXPECT_EQ(HumManage->VanishFxOn, 0) << "only 38010 shows the light";
  Place(5, 38010, 500, 400);
  Map->ViewX = 100;
  Map->ViewY = 50;
  Receive(TBodyBuilder(22, 3).U16(5).U16(2));
  ASSERT_EQ(HumManage->VanishFxOn, 1);
  ASSERT_NE(HumManage->VanishFx, nullptr);
  EXPECT_EQ(HumManage->VanishFx->PictureName, "L10016");
  EXPECT_EQ(HumManage->VanishFx->X, 400);
  EXPECT_EQ(HumManage->VanishFxTime, GetTickCount());
  // Fourteen draws, 31 ms apart, leave the light on; the fifteenth, 465 ms after the command,
  // removes it. The view moves before each draw, so the light's screen place has to be worked out
  // anew: at the first, 500 - 103 = 397 and 400 - 52 = 348.
  for (int frame = 1; frame <= 14; ++frame) {
    clock_->Advance(31);
    Map->ViewX += 3;
    Map->ViewY += 2;
    HumManage->DrawVanishEffect();
    ASSERT_EQ(HumManage->VanishFxOn, 1) << "frame " << frame;
    EXPECT_EQ(HumManage->VanishFx->X, 500 - Map->ViewX);
    EXPECT_EQ(HumManage->VanishFx->Y, 400 - Map->ViewY);
  }
  clock_->Advance(31);
  HumManage->DrawVanishEffect();
  EXPECT_EQ(HumManage->VanishFxOn, 0);
  EXPECT_EQ(HumManage->VanishFx, nullptr);
}
}  // namespace npc_commands_test
