// The army invitation over the scripted server's socket: a click with the invitation cursor
// sends the clicked player's id, a heavenly id is refused with a notice, and an invitation from
// a player on the map is asked with the inviter's figure for five seconds and answered with
// OK, Cancel or the time running out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"

namespace army_invitation_socket_test {
namespace {
// Drives the invitation from both ends: ClickPlayer starts one as the local player, and Invited
// plays the server passing on Walker's. SetUp first puts two other players on the map, because
// both paths look the other player up there; AwayId is left out on purpose. The requests counted
// by ReceivedOf add up over a test, so a refusal shows as an unchanged count and a second answer
// as a count one higher.
constexpr int32_t InviteOwnId = 4301, WalkerId = 4302, HeavenlyId = 120, AwayId = 4303;

class ArmyInvitation : public ItemsSocketTest {
 protected:
  ArmyInvitation() : ItemsSocketTest(InviteOwnId) {}
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    for (const auto& [id, x] : {std::pair{WalkerId, 460}, std::pair{HeavenlyId, 520}}) {
      TLookMessage other;
      other.Id = id;
      other.MapNo = 1;
      other.X = x;
      other.Y = 300;
      other.Name = id == WalkerId ? "Walker" : "Angel";
      server_->Reply(OtherEnterMessage(other));
    }
    // An index of 0 means the id is not in HumManage, so the tests start with both figures present
    // and clickable.
    ASSERT_TRUE(Settled([] {
      return HumManage->IndexOfId(WalkerId) != 0 && HumManage->IndexOfId(HeavenlyId) != 0;
    }));
  }
  std::vector<std::string> Sent(size_t count) { return SentOf({39}, count); }
  // An answer echoes the inviter's id and adds one byte: 1 for OK, 2 for Cancel, 3 when the time
  // runs out.
  std::string Answer(uint8_t answer) const { return TBodyBuilder(39, 3).I32(WalkerId).U8(answer); }
  void Invited() {
    Deliver(TBodyBuilder(39, 3).I32(WalkerId), [] { return Px_AskPanel->Visible; });
  }
};

TEST_F(ArmyInvitation, AClickWithTheInvitationCursorInvitesThePlayer) {
  ClickPlayer(18, WalkerId);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(39, 2).I32(WalkerId).Bytes());
  ClickPlayer(18, HeavenlyId);
  Idle();
  EXPECT_EQ(ReceivedOf(39).size(), 1u) << "a heavenly id is not invited";
  EXPECT_EQ(Panel(), cp874("ท่านไม่สามารถเชิญเทพสวรรค์เข้าร่วม"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u);
  ClickPlayer(0, WalkerId);
  Idle();
  EXPECT_EQ(ReceivedOf(39).size(), 1u) << "without the cursor no invitation";
}

TEST_F(ArmyInvitation, TheInvitationIsAnsweredByOkAndByCancel) {
  for (const auto& [ok, answer] : {std::pair{true, uint8_t(1)}, std::pair{false, uint8_t(2)}}) {
    // The second round starts with the first answer already counted, so the expected total is
    // taken relative to this.
    const size_t before = ReceivedOf(39).size();
    Invited();
    EXPECT_EQ(ShownText(*Px_AskPanel), cp874("เชิญท่านเข้าร่วมกองทัพของข้าเถอะ"));
    ASSERT_NE(Px_AskPanel->Speaker, nullptr);
    EXPECT_EQ(Px_AskPanel->Speaker->Id, WalkerId) << "the inviter's figure";
    ClickOn(ok ? *Px_AskPanel->OkButton : *Px_AskPanel->CancelButton);
    const std::vector<std::string> got = Sent(before + 1);
    ASSERT_EQ(got.size(), before + 1);
    EXPECT_EQ(got.back(), Answer(answer));
    EXPECT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; })) << "the panel closes";
  }
}

TEST_F(ArmyInvitation, LettingTheQuestionRunOutAnswersThreeAfterFiveSeconds) {
  Invited();
  // Taken once the panel is visible; Sent then has to outlast the whole question, so the
  // difference measures the panel's own time limit.
  const uint32_t asked = GetTickCount();
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], Answer(3));
  const uint32_t waited = GetTickCount() - asked;
  EXPECT_GE(waited, 5000u);
  EXPECT_LT(waited, 5500u);
  EXPECT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; })) << "the panel closes";
}

TEST_F(ArmyInvitation, AnInvitationFromAPlayerOffTheMapIsNotShown) {
  // Sent directly and not through Invited, which waits for a panel that must stay hidden here.
  server_->Reply(TBodyBuilder(39, 3).I32(AwayId));
  Idle();
  Idle();
  EXPECT_FALSE(Px_AskPanel->Visible);
  EXPECT_TRUE(ReceivedOf(39).empty());
}

}  // namespace
}  // namespace army_invitation_socket_test
