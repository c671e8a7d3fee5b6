#include "tests/fight/fighter_fixture.h"

#include "ui/talk_msg_form_plus.h"

void FighterTest::SetUp() {
  clock_ = std::make_unique<TFakeClock>(100000);
  SetRandSeed(54);
  connection_.emplace();
  Player = new TPlayer;
  Player->Id = OwnId;
  Player->Kind = 1;
  Player->Present = true;
  Player->FightState = 1;
  HumManage = new THumManage;
  Px_MsgPanel = new TPx_TalkMsgFormPlus;
}

void FighterTest::TearDown() {
  delete FightField;
  FightField = nullptr;
  delete Px_MsgPanel;
  Px_MsgPanel = nullptr;
  THumManage::FreePlayerTable();
  delete HumManage;
  HumManage = nullptr;
  delete Player;
  Player = nullptr;
  delete FNpc;
  FNpc = nullptr;
  connection_.reset();
  clock_.reset();
}
