// The close-friend invitation and the server's friend notices over the scripted server's socket:
// an invitation is asked for ten seconds and answered by OK, Cancel or the time running out
// (a full table refuses), an accepted invitation adds the friend from the world-player cache,
// and a removal names the friend that left.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "social/couple_list.h"
#include "tests/kit/demo_script.h"
#include "tests/social/friends_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"

namespace friend_invitation_socket_test {
namespace {
using namespace friends_fixture;

// Plays the server's side of the close-friend exchange and checks the client's window, friend
// table and sent bytes together. A scripted body goes in, the test waits until its effect can be
// seen, and a click or the clock then produces the answer that is compared with the expected
// bytes. Invitations carry only an id, so names and looks come from players who entered the map
// beforehand. The friend table and the server's record of received messages live across the steps
// of a test, so expected counts build on what came earlier.
class FriendInvitation : public FriendsTest {
 protected:
  std::vector<std::string> Sent(size_t count) { return SentOf({14}, count); }
  // Body 14/3 runs both ways with the same layout, an id and one byte. From the client the byte is
  // 1 for OK, 2 for Cancel or a full table, and 3 when the time runs out.
  static std::string Answer(uint8_t answer) { return TBodyBuilder(14, 3).I32(WalkerId).U8(answer); }
  // The question's text, its wrapped lines joined again.
  static std::string Asked() {
    std::string text = ShownText(*Px_AskPanel);
    std::erase(text, '\r');
    return text;
  }
  // Another player entering the map near the local player, and so the world-player cache.
  void Enters(TLookMessage look) {
    // Map and position are overwritten whatever the caller filled in, using the same map number as
    // the fixture's players. The look is taken by value, so the caller's copy keeps its own
    // fields.
    look.MapNo = 1;
    look.X = 400;
    look.Y = 330;
    server_->Reply(OtherEnterMessage(look));
    const int32_t id = look.Id;
    // Index 0 means the id is not held, so any other index ends the wait.
    ASSERT_TRUE(Settled([id] { return HumManage->IndexOfId(id) != 0; }));
  }
  // Clears the notice panel first, so a later Panel() reads only what this invitation caused. It
  // returns once the question is up, and callers can click at once.
  void Invited() {
    ClearPanel();
    Deliver(TBodyBuilder(14, 2).I32(WalkerId), [] { return Px_AskPanel->Visible; });
  }
};

TEST_F(FriendInvitation, TheQuestionNamesTheInviterAndOkOrCancelAnswers) {
  ASSERT_EQ(GetWorldPlayerName(WalkerId), "Walker");
  struct TCase {
    const char* name;
    bool ok;
    uint8_t answer;
  };
  for (const TCase& c : {TCase{"accepted", true, 1}, TCase{"refused", false, 2}}) {
    SCOPED_TRACE(c.name);
    // Messages pile up over both cases. The first pass waits for 1 message and the second for 2,
    // and back() is then the answer of the current pass.
    const size_t before = ReceivedOf(14).size();
    Invited();
    EXPECT_EQ(Asked(), "Walker" + cp874(" ยืนยันเชิญท่านเข้าสู่สหายสนิท"));
    ClickOn(c.ok ? *Px_AskPanel->OkButton : *Px_AskPanel->CancelButton);
    const std::vector<std::string> got = Sent(before + 1);
    ASSERT_EQ(got.size(), before + 1);
    EXPECT_EQ(got.back(), Answer(c.answer));
    EXPECT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; })) << "the panel closes";
    // The parked id and answer must both be back at 0, or the second pass would start from the
    // first one's state.
    EXPECT_EQ(Vu_ICQList->InviteId, 0u);
    EXPECT_EQ(Vu_ICQList->InviteAnswer, 0);
  }
}

TEST_F(FriendInvitation, AnInvitationLeftTenSecondsAnswersThree) {
  Invited();
  const uint32_t asked = GetTickCount();
  ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
  // Unsigned subtraction stays right even if the tick counter wraps. A reading of 10016 passes,
  // while 9999 and 10500 both fail.
  const uint32_t shown = GetTickCount() - asked;
  EXPECT_GE(shown, 10000u) << "the question stays ten seconds";
  EXPECT_LT(shown, 10500u);
  EXPECT_EQ(Sent(1), std::vector<std::string>{Answer(3)});
  EXPECT_EQ(Vu_ICQList->InviteAnswer, 0);
}

TEST_F(FriendInvitation, AcceptingWithAFullTableRefusesWithANotice) {
  std::vector<TFriendEntry> many;
  // Friends() puts Walker in front of these and the mailbox is not counted, so the loop stops one
  // short. With 256 places it makes ids 9001 to 9255, and Walker is the 256th.
  for (uint32_t id = 1; id < uint32_t(MostFriends); ++id) many.push_back({9000 + id, "F"});
  Friends(many);
  ASSERT_EQ(FriendCount, MostFriends);
  Invited();
  ClickOn(*Px_AskPanel->OkButton);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  // OK was clicked, yet the byte is the one Cancel sends.
  EXPECT_EQ(got[0], Answer(2));
  EXPECT_EQ(Panel(), cp874("สหายสนิทมากเกินไป ไม่สามารถเข้าได้"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  EXPECT_EQ(FriendCount, MostFriends);
}

TEST_F(FriendInvitation, OfflineTheAnswerIsNotSent) {
  Invited();
  ConnectionOpen = 0;
  ClickOn(*Px_AskPanel->OkButton);
  // The connection is reopened before the idle frames, so an answer that had only been held back
  // would still arrive and fail the test.
  ConnectionOpen = 1;
  Idle();
  EXPECT_TRUE(ReceivedOf(14).empty());
}

TEST_F(FriendInvitation, AnAcceptedInvitationAddsTheFriendFromTheCache) {
  TLookMessage look;
  look.Id = StanderId;
  look.Name = "Stander";
  // The values all differ, so a field copied to the wrong place shows up. StatByteB becomes the
  // level, StatByteA the element and LookByte ends in Reserved.
  look.StatByteA = 3;
  look.StatByteB = 42;
  look.BodyType = 2;
  look.LookByte = 6;
  look.Group1 = 123456789;
  Enters(look);
  ASSERT_EQ(GetWorldPlayerName(StanderId), "Stander");
  Friends();
  ClearPanel();
  // The friend count starts at 1 for Walker, so the accepted player must land in record 2.
  Deliver(TBodyBuilder(14, 3).I32(StanderId).U8(1), [] { return FriendCount == 2; });
  const TFriendRecord& f = FriendList[2];
  EXPECT_EQ(f.Id, uint32_t(StanderId));
  EXPECT_EQ(f.Name, "Stander");
  EXPECT_EQ(f.Level, 42);
  EXPECT_EQ(f.Element, 3);
  EXPECT_EQ(f.BodyKind, 2);
  EXPECT_EQ(f.Reserved, 6);
  EXPECT_EQ(f.Look1, 123456789u);
  EXPECT_EQ(Panel(), cp874("ผู้เล่น Stander ตอบรับการเชิญเป็นสหายสนิท"));
  OpenFriendList();
  EXPECT_TRUE(Vu_ICQList->MailButtons[2].Visible) << "the new friend has a row of its own";
  EXPECT_FALSE(Vu_ICQList->MailButtons[3].Visible);
}

TEST_F(FriendInvitation, ARemovalNamesTheFriendAndTheShownPageLosesItsRow) {
  Friends({{uint32_t(StanderId), "Stander"}});
  OpenFriendList();
  ASSERT_TRUE(Vu_ICQList->MailButtons[2].Visible);
  ClearPanel();
  Deliver(TBodyBuilder(14, 4).I32(WalkerId), [] { return FriendCount == 1; });
  EXPECT_EQ(Panel(), cp874("ผู้เล่น Walker ออกจากรายชื่อสหายสนิท"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  // Stander moves down from record 2 to record 1, leaving no gap where Walker was.
  EXPECT_EQ(FriendList[1].Id, uint32_t(StanderId));
  Frame();
  EXPECT_TRUE(Vu_ICQList->MailButtons[1].Visible);
  EXPECT_FALSE(Vu_ICQList->MailButtons[2].Visible) << "the shown page lost its last row";
}

// The demo's block: Stander, invited with the friend cursor, invites back; OK sends the answer
// the block waits for, and the block's list puts Stander in row 2.
TEST_F(FriendInvitation, TheDemoServersStanderInvitesBackAndJoinsTheList) {
  const std::string first = "# ---- Stander's close-friend invitation (begin)",
                    last = "# ---- Stander's close-friend invitation (end)";
  // The "on" bodies are what the block waits for from the client, and the others are what it sends
  // back.
  const std::vector<std::string> on = DemoScriptBodies(first, last, "on"),
                                 replies = DemoScriptBodies(first, last);
  ASSERT_EQ(on.size(), 2u);
  ASSERT_EQ(replies.size(), 4u) << "the invitation, the list, and the wedding three seconds on";
  // The demo uses its own ids, so both players enter again under them beside the fixture's Walker,
  // 4502.
  constexpr int32_t DemoStanderId = 3002;
  TLookMessage stander;
  stander.Id = DemoStanderId;
  stander.Name = "Stander";
  Enters(stander);
  TLookMessage walker;
  walker.Id = 3001;
  walker.Name = "Walker";
  Enters(walker);
  ClickPlayer(5, DemoStanderId);
  const std::vector<std::string> invited = Sent(1);
  ASSERT_EQ(invited.size(), 1u);
  EXPECT_EQ(invited[0], on[0]) << "the friend cursor's invitation the block answers";
  Deliver(replies[0], [] { return Px_AskPanel->Visible; });
  EXPECT_EQ(Asked(), "Stander" + cp874(" ยืนยันเชิญท่านเข้าสู่สหายสนิท"));
  ClickOn(*Px_AskPanel->OkButton);
  // Sent(2) returns the earlier invitation as well, which is why the answer is at index 1.
  const std::vector<std::string> answered = Sent(2);
  ASSERT_EQ(answered.size(), 2u);
  EXPECT_EQ(answered[1], on[1]);
  Deliver(replies[1], [] { return FriendCount == 2; });
  EXPECT_EQ(FriendList[1].Name, "Walker");
  EXPECT_EQ(FriendList[2].Id, uint32_t(DemoStanderId));
  EXPECT_EQ(FriendList[2].Level, 28);
  OpenFriendList();
  EXPECT_TRUE(Vu_ICQList->MailButtons[2].Visible);
  // The wedding's block: the couple list the server opens asks for the couples and shows them.
  server_->Reply(replies[2]);
  Deliver(replies[3], [] { return Px_CoupleList->Visible; });
  const std::vector<std::string> asked = SentOf({45}, 1);
  ASSERT_EQ(asked.size(), 1u);
  const std::vector<std::string> weddingOn =
      DemoScriptBodies("# ---- The wedding of Walker and Stander (begin)",
                       "# ---- The wedding of Walker and Stander (end)", "on");
  const std::vector<std::string> weddingReplies =
      DemoScriptBodies("# ---- The wedding of Walker and Stander (begin)",
                       "# ---- The wedding of Walker and Stander (end)");
  ASSERT_EQ(weddingOn.size(), 2u);
  ASSERT_EQ(weddingReplies.size(), 2u);
  EXPECT_EQ(asked[0], weddingOn[0]);
  Deliver(weddingReplies[0], [] { return Px_CoupleList->Couples.size() == 1; });
  EXPECT_EQ(Px_CoupleList->CoupleLines.Lines[0], "Walker" + cp874(" และ ") + "Stander");
}

}  // namespace
}  // namespace friend_invitation_socket_test
