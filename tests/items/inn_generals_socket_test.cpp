// The generals at the inn over the scripted server's socket: the server lists the inn's places
// and opens the window; a selected inn general is taken out, a selected follower is left there,
// one of each is exchanged, each press animating its arrow and blocking both until the server's
// confirmation; duplicates with the player, in the cart or at the inn are refused locally.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "games/cart_manage.h"
#include "items/inn_fnpc_form.h"
#include "items/inn_manage.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "world/characters/follow_npc.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace inn_generals_socket_test {
namespace {
constexpr int32_t InnOwnId = 4301;
constexpr uint16_t InnZhao = 20001, InnMa = 20003, InnWei = 20004;

// A 31/6 entry: place, general id, level, HP, name.
TBodyBuilder& InnEntry(TBodyBuilder& b, uint8_t place, uint16_t id, uint8_t level, uint16_t hp,
                       const std::string& name) {
  return b.U8(place).U16(id).U8(level).U16(hp).LText(name);
}

class InnGeneralsOverSocket : public ItemsSocketTest {
 protected:
  InnGeneralsOverSocket() : ItemsSocketTest(InnOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (const auto& [id, name] : std::vector<std::tuple<uint16_t, const char*>>{
             {InnZhao, "Zhao"}, {InnMa, "Ma"}, {InnWei, "Wei"}}) {
      NpcEntry e;
      e.npcId = id;
      e.name = name;
      e.kind = 4;
      e.look = 301;
      e.level = 30;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    server_->Reply(TBodyBuilder(15, 1).I32(InnOwnId).U8(1).U32(InnZhao).U8(1));
    server_->Reply(TBodyBuilder(15, 1).I32(InnOwnId).U8(2).U32(InnMa).U8(2));
    TBodyBuilder list(31, 6);
    InnEntry(list, 1, InnWei, 33, 410, "Wei");
    InnEntry(list, 2, InnZhao, 31, 300, "Zhao");
    server_->Reply(list);
    server_->Reply(TBodyBuilder(31, 7));
    ASSERT_TRUE(Settled([] {
      return INNFNpcForm->Visible && Player->Followers[2]->Id == InnMa &&
             Player->InnGenerals[2].Id == InnZhao;
    }));
  }
  std::vector<std::string> Sent(size_t count) { return SentOf({31}, count); }
  TINNFNpcForm& W() { return *INNFNpcForm; }
};

TEST_F(InnGeneralsOverSocket, TakeLeaveAndExchangeEachWaitForTheServer) {
  EXPECT_EQ(Player->InnGenerals[1].Name, "Wei");
  EXPECT_EQ(Player->InnGenerals[1].Level, 33);
  EXPECT_EQ(Player->InnGenerals[1].Hp, 410);
  ClickOn(W().InnRows[0]);
  EXPECT_EQ(W().SelectedInn, 1);
  ClickOn(W().TakeButton);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::string("\x1F\x02\x01", 3));
  EXPECT_EQ(W().TakePending, 1) << "the arrow turns until the server confirms";
  ClickOn(W().TakeButton);
  ClickOn(W().DepositButton);
  Idle();
  EXPECT_EQ(ReceivedOf(31).size(), 1u) << "a press while a request waits does nothing";

  // The server moves Wei into follower slot 3 and empties the place.
  server_->Reply(TBodyBuilder(31, 5).U8(1).U8(3));
  server_->Reply(TBodyBuilder(31, 4).U8(1));
  server_->Reply(TBodyBuilder(31, 8));
  ASSERT_TRUE(FramesUntil([] { return INNFNpcForm->TakePending == 0; }));
  EXPECT_EQ(Player->Followers[3]->Id, InnWei);
  EXPECT_EQ(Player->Followers[3]->Name, "Wei");
  EXPECT_EQ(Player->Followers[3]->Level, 33);
  EXPECT_EQ(Player->InnGenerals[1].Id, 0);
  EXPECT_EQ(W().SelectedInn, 0) << "the emptied place is no longer selected";

  ClickOn(W().FollowerRows[1]);
  EXPECT_EQ(W().SelectedFollower, 2);
  ClickOn(W().FollowerRows[1]);
  EXPECT_EQ(W().SelectedFollower, 0) << "a second click unselects";
  ClickOn(W().FollowerRows[1]);
  ClickOn(W().DepositButton);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], std::string("\x1F\x03\x02", 3));
  server_->Reply(TBodyBuilder(31, 3).U8(4).U8(2));
  server_->Reply(TBodyBuilder(31, 9));
  ASSERT_TRUE(FramesUntil([] { return INNFNpcForm->DepositPending == 0; }));
  EXPECT_EQ(Player->InnGenerals[4].Id, InnMa);
  EXPECT_EQ(Player->InnGenerals[4].Name, "Ma");

  // Ma is at the inn and still beside the player until the server says otherwise: the take would
  // be refused, the left arrow exchanges.
  ClickOn(W().InnRows[3]);
  ClickOn(W().FollowerRows[2]);
  ClickOn(W().DepositButton);
  got = Sent(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], std::string("\x1F\x04\x04\x03", 4)) << "inn place, then follower place";
  EXPECT_EQ(W().TakePending, 1);
  EXPECT_EQ(W().DepositPending, 1);
  EXPECT_EQ(InnManage->TakenRecord.Id, InnMa) << "the inn record is kept for the exchange";
  ClickOn(W().CloseButton);
  server_->Reply(TBodyBuilder(31, 7));
  ASSERT_TRUE(FramesUntil([] { return INNFNpcForm->Visible; }));
  ClickOn(W().TakeButton);
  Idle();
  EXPECT_EQ(ReceivedOf(31).size(), 3u) << "still blocked after closing and opening again";
  server_->Reply(TBodyBuilder(31, 12));
  ASSERT_TRUE(FramesUntil([] { return INNFNpcForm->TakePending == 0; }));
  EXPECT_EQ(W().DepositPending, 0);
}

TEST_F(InnGeneralsOverSocket, DuplicatesAndEmptySelectionsAreRefused) {
  ClickOn(W().TakeButton);
  EXPECT_EQ(Panel(), cp874("โปรดเลือกขุนพลที่ต้องการรับไป1คนจากด้านซ้าย"));
  ClearPanel();
  ClickOn(W().DepositButton);
  EXPECT_EQ(Panel(), cp874("โปรดเลือกขุนพลที่ต้องการฝากเข้า1คนจากด้านขวา"));
  ClearPanel();
  ClickOn(W().InnRows[1]);
  ClickOn(W().TakeButton);
  EXPECT_EQ(Panel(), cp874("ในตัวของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"));
  ClearPanel();
  ClickOn(W().InnRows[1]);
  ClickOn(W().FollowerRows[0]);
  ClickOn(W().DepositButton);
  EXPECT_EQ(Panel(), cp874(" ในโรงเตี๊ยมของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"));
  ClearPanel();

  // Ma rides in the cart as well.
  server_->Reply(TBodyBuilder(15, 10).U8(2).U16(InnMa).U8(30).U16(200).LText("Ma"));
  ASSERT_TRUE(FramesUntil([] { return Lv_CartManage->IndexOfCart(InnMa) == 2; }));
  ClickOn(W().FollowerRows[0]);
  ClickOn(W().FollowerRows[1]);
  ClickOn(W().DepositButton);
  EXPECT_EQ(Panel(), cp874("ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"));
  Idle();
  EXPECT_TRUE(ReceivedOf(31).empty());

  ClickOn(W().CloseButton);
  EXPECT_FALSE(W().Visible);
  EXPECT_TRUE(ServiceEnded(1)) << "closing ends the service";
}
// A general the server marks as fallen in the city war (19/6) is not chosen for the inn; once the
// mark is lifted it is.
TEST_F(InnGeneralsOverSocket, AGeneralFallenInTheCityWarIsNotLeftAtTheInn) {
  server_->Reply(TBodyBuilder(19, 6).U8(2).U8(1));
  ASSERT_TRUE(Settled([] { return Player->GeneralDiedInCityWar[2] == 1; }));
  ClickOn(W().FollowerRows[1]);
  EXPECT_EQ(Panel(), cp874("ในช่วงเวลาสงครามโจมตีเมือง,ขุนพลที่ตายแล้วไม่สามารถฝากไว้ที่โรงเตี๊ยม"));
  EXPECT_EQ(W().SelectedFollower, 0);
  ClearPanel();
  server_->Reply(TBodyBuilder(19, 6).U8(2).U8(0));
  ASSERT_TRUE(Settled([] { return Player->GeneralDiedInCityWar[2] == 0; }));
  ClickOn(W().FollowerRows[1]);
  EXPECT_EQ(W().SelectedFollower, 2);
}
}  // namespace
}  // namespace inn_generals_socket_test
