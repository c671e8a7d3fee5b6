// The wedding's couple list and cash gift over the scripted server's socket: the server opens the
// couple list (45/5), which asks for the couples (45/4) and lists them without the local player's
// own; a line clicked opens the cash gift window, and an amount typed for the groom leaves as one
// gift (45/2) answered by the server's result text. An invitation card (45/10) shows the
// sender's name over the text on the card picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "social/cash_gift_form.h"
#include "social/couple_list.h"
#include "social/invatation.h"
#include "tests/social/friends_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/event_manage.h"

namespace wedding_gift_socket_test {
namespace {
using namespace friends_fixture;
constexpr int32_t GiftOwnId = 4501;

class WeddingGift : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    if (HasFatalFailure()) return;
    TLookMessage stander;
    stander.Id = StanderId;
    stander.MapNo = 1;
    stander.X = 400;
    stander.Y = 330;
    stander.Name = "Stander";
    server_->Reply(OtherEnterMessage(stander));
    ASSERT_TRUE(Settled([] { return HumManage->IndexOfId(StanderId) != 0; }));
  }
  // The couple list opened by the server, answered with Walker and Stander and with a couple of
  // the local player's own.
  void CouplesShown() {
    Deliver(TBodyBuilder(45, 5), [] { return Px_CoupleList->Visible; });
    const std::vector<std::string> asked = SentOf({45}, 1);
    ASSERT_EQ(asked, std::vector<std::string>{std::string("\x2D\x04", 2)});
    Deliver(TBodyBuilder(45, 12).I32(2).I32(WalkerId).I32(StanderId).I32(GiftOwnId).I32(WalkerId),
            [] { return Px_CoupleList->Couples.size() == 1; });
  }
};

TEST_F(WeddingGift, TheCoupleListLeavesTheOwnCoupleOutAndAChosenCoupleGetsAGift) {
  CouplesShown();
  if (HasFatalFailure()) return;
  ASSERT_EQ(Px_CoupleList->CoupleLines.Lines.size(), 1u);
  EXPECT_EQ(Px_CoupleList->CoupleLines.Lines[0], "Walker" + cp874(" และ ") + "Stander");
  ClickOn(Px_CoupleList->CoupleLines, 30, 8);
  ASSERT_TRUE(FramesUntil([] { return Px_CashGiftForm->Visible; }));
  EXPECT_EQ(Px_CashGiftForm->AmountEditors[0].Text, "0");
  EXPECT_EQ(Px_CashGiftForm->AmountEditors[1].Text, "0");
  ClickOn(Px_CashGiftForm->AmountEditors[0], 4, 8);
  Input().Text("100");
  Frame();
  ClickOn(Px_CashGiftForm->OkButton);
  const std::vector<std::string> got = SentOf({45}, 2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], TBodyBuilder(45, 2).I32(WalkerId).I32(100).Bytes())
      << "the groom's gift alone: the bride's amount is 0";
  EXPECT_TRUE(FramesUntil([] { return !Px_CashGiftForm->Visible; }));
  ClearPanel();
  Deliver(TBodyBuilder(45, 6).U8(0), [] { return Px_MsgPanel->Visible; });
  EXPECT_EQ(Panel(), cp874("ส่งมอบเงินของขวัญสำเร็จ"));
  Idle();
  EXPECT_EQ(ReceivedOf(45).size(), 2u) << "one gift, and the list asked for once";
}

TEST_F(WeddingGift, ACoupleOffTheCacheIsRefusedAndClosingTheListHoldsTheEvent) {
  CouplesShown();
  if (HasFatalFailure()) return;
  Deliver(TBodyBuilder(45, 12).I32(1).I32(WalkerId).I32(77777), [] {
    return Px_CoupleList->Couples.size() == 1 && Px_CoupleList->Couples[0].SecondId == 77777;
  });
  ClearPanel();
  ClickOn(Px_CoupleList->CoupleLines, 30, 8);
  Idle();
  EXPECT_FALSE(Px_CashGiftForm->Visible);
  EXPECT_EQ(Panel(), cp874("ผู้เล่นไม่ออนไลน์"));
  EventManage->AwaitingReply = false;
  ClickOn(Px_CoupleList->CloseBottomButton);
  EXPECT_FALSE(Px_CoupleList->Visible);
  EXPECT_TRUE(EventManage->AwaitingReply) << "the wedding's event waits for the server";
}

TEST_F(WeddingGift, AnAmountPastAThirtyTwoBitNumberStopsTheGifts) {
  CouplesShown();
  if (HasFatalFailure()) return;
  ClickOn(Px_CoupleList->CoupleLines, 30, 8);
  ASSERT_TRUE(FramesUntil([] { return Px_CashGiftForm->Visible; }));
  ClickOn(Px_CashGiftForm->AmountEditors[0], 4, 8);
  Input().Text("99999999999");
  Frame();
  ClearPanel();
  ClickOn(Px_CashGiftForm->OkButton);
  Idle();
  EXPECT_TRUE(Px_CashGiftForm->Visible) << "the window stays for the amount to be mended";
  EXPECT_EQ(Panel(), cp874("ผิดพลาดนอกเหนือ"));
  EXPECT_EQ(ReceivedOf(45).size(), 1u) << "only the couple list's request";
}

TEST_F(WeddingGift, AnInvitationCardShowsTheSenderOverTheTextOnTheCard) {
  Deliver(TBodyBuilder(45, 10).I32(WalkerId).Double(46022.5).Text("Come to our wedding!"),
          [] { return Px_Invatation->Visible; });
  EXPECT_EQ(Px_Invatation->Text.Text, "Walker\rCome to our wedding!");
  EXPECT_EQ(Px_Invatation->SenderId, WalkerId);
  EXPECT_FALSE(Px_Invatation->HeaderText.empty()) << "the date it was sent";
  Frame();
  const TPoint at = Px_Invatation->GetScreenPos();
  EXPECT_EQ(ShownAt(at.X + 19 + 150, at.Y + 56 + 150), Pixel565(CardRgb)) << "the card picture";
  EXPECT_EQ(ShownAt(at.X + 8, at.Y + 300), Pixel565(WindowRgb)) << "the window around it";
  ClickOn(Px_Invatation->CloseBottomButton);
  EXPECT_FALSE(Px_Invatation->Visible);
}

}  // namespace
}  // namespace wedding_gift_socket_test
