// The character services' server messages through the dispatcher, cut at every length and
// with lying counts: each is read within its body and its window's tables, whatever it claims
// (the sanitizers of the test build watch the reads and writes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/select_server.h"
#include "games/body_set.h"
#include "games/chg_name.h"
#include "games/point_card_form.h"
#include "games/special_skill.h"
#include "items/thing_manage.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "tools/scripted_server.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

namespace service_replies_test {
namespace {
class ServiceReplies : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(Px_AskPanel);
    Own(TalkMsgForm);
    Own(HumManage);
    Own(WHumManage);
    Own(OrganManage);
    Own(Vu_ICQList);
    Own(Px_SelectServer);
    Own(ThingManage);
    Own(Ub_ChgName);
    Own(Ep_BodySet);
    Own(SpecialSkill);
    Own(PointCardForm);
    Cache(5, 6100, "Cached");
    OrganManage->MemberAdded(6100);
    FriendList[size_t(++FriendCount)].Id = uint32_t(6100);
  }
  // The message cut after each of its bytes from the sub-code on, then whole (a bare code byte
  // is the dispatcher's own failure).
  static void EveryCut(const std::string& body) {
    for (size_t n = 2; n <= body.size(); ++n) {
      SCOPED_TRACE(n);
      Receive(body.substr(0, n));
    }
  }
};

TEST_F(ServiceReplies, CutAndLyingBodiesStayWithinTheirTables) {
  const std::vector<std::string> bodies{
      TBodyBuilder(1, 11),
      TBodyBuilder(1, 11),  // again while the window is shown
      TBodyBuilder(23, 75).U32(900).U8(0).U8(10).U8(11).U8(200).U8(255),
      TBodyBuilder(36, 11),
      TBodyBuilder(36, 14).U8(2).U8(9),
      TBodyBuilder(36, 14).U8(7).U8(255),
      TBodyBuilder(36, 12).U8(255).U8(1).U8(9).U8(255).U8(4).U8(3).U8(2).U8(1),
      TBodyBuilder(67, 1).U8(0).I32(6100).Text(std::string(400, 'x')),
      TBodyBuilder(67, 1).U8(4),
  };
  for (const std::string& body : bodies) {
    SCOPED_TRACE(TScriptedServer::Hex(body));
    EveryCut(body);
  }
  EXPECT_EQ(Ub_ChgName->Mode, 1);
  EXPECT_FALSE(Ub_ChgName->Visible) << "a rename's notice hides it";
  EXPECT_EQ(Player->ShopPoints, 900);
  for (size_t e = 0; e <= 10; ++e) EXPECT_EQ(PointCardForm->Marks[e], e == 0 || e == 10) << e;
  EXPECT_EQ(Ep_BodySet->Mode, 7) << "an unknown mode is kept and sends nothing";
  EXPECT_EQ(Ep_BodySet->Extra, 9) << "and changes nothing else";
  EXPECT_EQ(SpecialSkill->Count, 4) << "at most the four places";
  EXPECT_EQ(WHumManage->GetById(6100)->Name, std::string(17, 'x'));
  EXPECT_EQ(OrganManage->FindMember(6100)->Name, std::string(14, 'x'));
  EXPECT_EQ(FriendList[1].Name, std::string(14, 'x'));
  // A cut 67/1 reads its missing result and id as 0, which is the fixture's own player.
  Receive(TBodyBuilder(67, 1).U8(0).I32(Player->Id).Text("Self"));
  EXPECT_EQ(Player->Name, "Self");
}
}  // namespace
}  // namespace service_replies_test
