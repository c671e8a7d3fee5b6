/*
 * Sets up a repeatable fight world, with a fake clock, a fixed seed and an own player already
 * fighting, but leaves making the field to the tests. Teardown deletes the field before the player
 * and managers are released.
 */
#include "tests/fight/fighter_fixture.h"

#include "ui/talk_msg_form_plus.h"

void FighterTest::SetUp() {
  clock_ = std::make_unique<TFakeClock>(100000);
  SetRandSeed(54);
  connection_.emplace();
  TPlayer& player = Own(Player);
  player.Id = OwnId;
  player.Kind = 1;
  player.Present = true;
  player.FightState = 1;
  Own(HumManage);
  AtTearDown(THumManage::FreePlayerTable);
  Own(Px_MsgPanel);
}

void FighterTest::TearDown() {
  delete FightField;
  FightField = nullptr;
  TOwnedTest::TearDown();
  delete FNpc;
  FNpc = nullptr;
  connection_.reset();
  clock_.reset();
}
