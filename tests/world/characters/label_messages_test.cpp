// The messages that feed the counters, the countdown, the hold and the
// event NPCs' hit points, over the scripted server's socket.
#include <gtest/gtest.h>

#include "core/main_window.h"
#include "platform/clock.h"
#include "tests/world/characters/map_wire_fixture.h"
#include "tools/body_builder.h"
#include "world/events/map_npc.h"

namespace {

class CounterMessages : public MapWireTest {
 protected:
  void TearDown() override {
    MapNpcs.fill(nullptr);
    MapWireTest::TearDown();
  }
};

TEST_F(CounterMessages, TheHoldTheBonusesAndTheCountdownReachTheLocalPlayer) {
  FromServer({TBodyBuilder(23, 41).U8(1), TBodyBuilder(63, 3).U8(1), TBodyBuilder(63, 4).I32(-7),
              TBodyBuilder(63, 5).I32(123456), TBodyBuilder(63, 6).I32(90),
              TBodyBuilder(63, 10).U8(1), TBodyBuilder(41, 50).U8(9)});
  EXPECT_EQ(Player->Held, 1);
  EXPECT_EQ(Player->BattleEventKind, 1);
  EXPECT_EQ(Player->ExpBonusTimeA, -7);
  EXPECT_EQ(Player->BattlePoints, 123456);
  EXPECT_EQ(Player->ExpBonusTimeB, 90);
  EXPECT_EQ(Player->LakeBattleKind, 1);
  EXPECT_EQ(Player->CountdownSeconds, 9);
  EXPECT_EQ(Player->CountdownTick, GetTickCount());
  FromServer({TBodyBuilder(23, 41).U8(0), TBodyBuilder(63, 3).U8(0)});
  EXPECT_EQ(Player->Held, 0);
  EXPECT_EQ(Player->BattleEventKind, 0);
}

TEST_F(CounterMessages, HitPointsReachTheEventNpcsThereAndAnIndexPastTheTableCostsALine) {
  TMapNpc first(801), second(802);
  MapNpcs[1] = &first;
  MapNpcs[2] = &second;
  Form1->Memo1->Clear();
  FromServer({TBodyBuilder(63, 7).U8(2).U16(300), TBodyBuilder(63, 7).U8(200).U16(5),
              // Records for NPC 1, one past the table, an empty entry and NPC 2, then a
              // record cut short.
              TBodyBuilder(64, 3).U8(1).U16(40).U8(150).U16(1).U8(3).U16(9).U8(2).U16(77).U8(1)});
  EXPECT_EQ(first.Hp, 40);
  EXPECT_EQ(second.Hp, 77);
  EXPECT_EQ(Form1->Memo1->Lines.Count(), 2) << "indexes 200 and 150";
}

}  // namespace
