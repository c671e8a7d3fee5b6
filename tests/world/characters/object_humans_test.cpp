// Object characters over a real connection: 41/20 makes or replaces them,
// off a blocked cell toward the camp-war city, 41/21 walks one, 41/22 frees
// one; indexes outside 1..10 are noted and ignored.
#include <gtest/gtest.h>

#include "tests/world/characters/presence_fixture.h"
#include "world/characters/foreign_npc.h"

namespace presence_test {
namespace {

// One record of 41/20.
TBodyBuilder& Object(TBodyBuilder& b, uint8_t index, int32_t npc, uint16_t x, uint16_t y,
                     uint8_t fight) {
  return b.U8(index).I32(npc).U16(x).U16(y).U8(fight);
}

class ObjectHumansTest : public PresenceTest {
 protected:
  void TearDown() override {
    HumManage->ClearObjectHumans();
    PresenceTest::TearDown();
  }
  static void Block(int32_t c, int32_t r) {
    Map->Cells[size_t(c + 1)][size_t(r + 1)] = CellBlocked;
  }
};

TEST_F(ObjectHumansTest, ObjectsAreMadeReplacedAndFreedByIndex) {
  TBodyBuilder list(41, 20);
  Object(list, 3, 0, 400, 300, 1);
  Object(list, 11, 0, 1, 1, 0);
  Object(list, 5, 0, 500, 320, 0);
  const int lines = MemoLines();
  Deliver(std::string(list) + "\x01\x02");  // the bytes of a part record are not read
  EXPECT_EQ(MemoLines(), lines + 1) << "index 11 is past the table";
  TForeignNpc* o = ObjectHumans[3];
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Kind, 16);
  EXPECT_TRUE(o->Present);
  EXPECT_EQ(o->PickId, 904 + Map->GroundCount + 200 + 3);
  EXPECT_EQ(o->X, 400);
  EXPECT_EQ(o->TargetY, 300);
  EXPECT_EQ(o->FightState, 1);
  EXPECT_EQ(o->Action, ActStand);
  EXPECT_EQ(HumManage->ObjectCount, 5);

  o->Selected = 1;
  TBodyBuilder again(41, 20);
  Object(again, 3, 0, 410, 300, 0);
  Deliver(again);
  ASSERT_NE(ObjectHumans[3], nullptr);
  EXPECT_EQ(ObjectHumans[3]->Selected, 0) << "a new character replaces the old one";
  EXPECT_EQ(ObjectHumans[3]->X, 410);

  Deliver({TBodyBuilder(41, 22).U8(5), TBodyBuilder(41, 22).U8(11), TBodyBuilder(41, 21).U8(0)});
  EXPECT_EQ(ObjectHumans[5], nullptr);
  EXPECT_EQ(HumManage->ObjectCount, 5) << "a removal leaves the count until the next list";
  EXPECT_EQ(MemoLines(), lines + 3);
  Deliver(TBodyBuilder(41, 20));
  EXPECT_EQ(HumManage->ObjectCount, 3);
}

TEST_F(ObjectHumansTest, AnObjectWalksToThePointItIsSent) {
  TBodyBuilder list(41, 20);
  Object(list, 1, 0, 400, 300, 0);
  Deliver(list);
  Deliver(TBodyBuilder(41, 21).U8(1).U16(480).U16(300));
  for (int k = 0; k < 20; ++k) {
    clock_->Advance(50);
    MoveAllHumans();
  }
  // The search ends a walk on the walking point of the goal's cell.
  EXPECT_EQ(ObjectHumans[1]->X, 482);
  EXPECT_EQ(ObjectHumans[1]->Y, 315);
}

TEST_F(ObjectHumansTest, AnObjectOnABlockedCellMovesTowardTheCityOntoTheFirstFreeCell) {
  Player->CampWarCity = 2;  // the rally point (182, 2355)
  // A wall of cells 28..32 across rows 28..34 around the object's cell (30, 30).
  for (int32_t c = 28; c <= 32; ++c)
    for (int32_t r = 28; r <= 34; ++r) Block(c, r);
  TBodyBuilder list(41, 20);
  Object(list, 2, 0, 610, 610, 0);
  Object(list, 4, 0, 1210, 610, 0);
  Deliver(list);
  const TForeignNpc& o = *ObjectHumans[2];
  // 300 pixels toward the point: the goal cell (26, 44); the line from
  // (30, 30) leaves the wall at row 35.
  EXPECT_EQ((o.X - 2) % 20, 0);
  EXPECT_EQ((o.Y - 15) % 20, 0);
  const int32_t c = (o.X - 2) / 20, r = (o.Y - 15) / 20;
  EXPECT_EQ(r, 35);
  EXPECT_TRUE(c == 28 || c == 29) << c;
  EXPECT_EQ(o.TargetX, o.X);
  EXPECT_EQ(o.ScreenY, o.Y - Map->ViewY);
  EXPECT_EQ(ObjectHumans[4]->X, 1210) << "an object on a free cell stays";

  Player->CampWarCity = 0;
  TBodyBuilder blocked(41, 20);
  Object(blocked, 2, 0, 610, 610, 0);
  Deliver(blocked);
  EXPECT_EQ(ObjectHumans[2]->X, 610) << "without a camp-war city there is nowhere to go";
}
}  // namespace
}  // namespace presence_test
