/*
 * Feeds hand-built message bodies to the dispatcher and checks what they leave behind in the chat
 * list, message panel, party fields, friend table, quiz window and fight state. A body starts with
 * a code byte and a sub-code byte, which TBodyBuilder(code, sub) writes; chained calls append the
 * payload and Receive delivers it. Tests arrange the global windows and the player first, then
 * send, then read the same globals back. Table-driven tests pair the shared fixture with a case
 * struct, so one body runs over many rows. Expected Thai texts are UTF-8 literals passed through
 * cp874 before the comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/startup_windows.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "hud/channel_form.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/option_form.h"
#include "hud/team_form.h"
#include "hud/vu_question.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "social/icq_func_join.h"
#include "social/icq_list.h"
#include "social/read_mail_form.h"
#include "social/send_mail_form.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/ask_team_menu.h"
#include "ui/char_msg.h"
#include "ui/fnpc_team_menu.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/team_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

namespace {

// Lies above the ids 120 and 400 that the chat rows treat as staff, so a test that keeps it acts
// as an ordinary player.
constexpr int32_t SocialOwnId = 500;

// The chat, party, friend and quiz owners the messages reach, made fresh for each test.
class SocialMessages : public DispatcherTest {
 protected:
  // The base set-up has to come first. The tests dereference these globals without a null check,
  // so a window that a newly tested message reaches must be added here or in a derived SetUp, as
  // FollowerCommandPhase does.
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(Px_AskPanel);
    Own(TalkMsgForm);
    Own(Ym_ChannelForm);
    Own(GmForm);
    Own(Px_InputBar);
    Own(Px_MainStatus);
    Own(Px_TeamForm);
    Own(TeamManage);
    Own(Hx_AskTeamMenu);
    Own(Hx_FNpcTeamMenu);
    Own(WHumManage);
    Own(Px_ReadMailForm);
    Own(Vu_ICQFuncJoin);
    Own(Vu_ICQList);
    Own(Vu_Question);
    Own(Px_SendMailForm);
    Own(Hx_OptionForm);
    // Handlers compare incoming ids with this one: a party line from 500 is shown without a cache
    // entry, and a member-left message for 500 ends the own party.
    Player->Id = SocialOwnId;
    Player->Name = cp874("เรา");
  }
  // The panel's text when it was opened, empty when it stayed shut.
  static std::string PanelText() { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }

 private:
};

// One chat message and the player's settings at that moment. In this table a line that is shown
// carries its sub code as its channel, so sub and channel agree in those rows.
struct ChatCase {
  const char* name;
  uint8_t sub;
  int32_t playerId;
  // The order differs from the sub codes: sub 1 looks at the last entry, subs 2 and 3 at entries 0
  // and 1, and subs 5, 6 and 7 at entries 2, 3 and 4. Subs 0, 4 and 11 show their line with all
  // six off.
  std::array<uint8_t, 6> switches;  // whisper, private, party, army, alliance, all
  bool gmReads;                     // CheckBox2 of the game-master window
  uint16_t wornItem;                // equipment slot 6
  int32_t speaker;
  bool cached;  // the speaker has a world-player cache entry with a name
  int channel;  // -1: no line
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. A failing row is then printed by its name instead of as raw bytes.
void PrintTo(const ChatCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds only the parameter; the test base already comes in through
// SocialMessages, so TestWithParam would bring in a second one.
class ChatLines : public SocialMessages, public ::testing::WithParamInterface<ChatCase> {};

TEST_P(ChatLines, FollowTheChannelSwitches) {
  const ChatCase& c = GetParam();
  // Replaces the id from SetUp before the message arrives, because the handler decides from the
  // current id whether the player counts as staff.
  Player->Id = c.playerId;
  Player->Equipment[6].ItemId = c.wornItem;
  Ym_ChannelForm->Switches = c.switches;
  GmForm->CheckBox2->Checked = c.gmReads;
  // Only party lines from someone else depend on this entry: with the party switch on, speaker 9
  // is shown when cached and dropped when not.
  if (c.cached) Cache(7, c.speaker, "ผู้พูด");
  Receive(TBodyBuilder(2, c.sub).I32(c.speaker).Text(cp874("สวัสดี ครับ")));
  // Rows without a line end here, before the checks below index the first message.
  if (c.channel < 0) {
    EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
    return;
  }
  // ASSERT stops the test on a wrong count; with EXPECT the next lines would index an empty list.
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].SpeakerId, c.speaker);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text), cp874("สวัสดี ครับ"));
  EXPECT_EQ(TalkMsgForm->List->Messages[0].Channel, c.channel);
}

constexpr std::array<uint8_t, 6> NoSwitch{};
// Turns on just the sixth switch, the one for the "all" channel. It does not turn on whisper,
// party or the others.
constexpr std::array<uint8_t, 6> AllSwitch = {0, 0, 0, 0, 0, 1};

// Sub 1 has two separate gates. Id 120 with the box checked but no switch still gets nothing, so
// the box lifts only the staff block. Item 46006 stands in for the switch, as 46005 does not, yet
// it does not help id 400 without the box. Most "off" rows turn on the five other switches, so a
// handler reading the wrong entry would fail.
INSTANTIATE_TEST_SUITE_P(
    SocialChat, ChatLines,
    ::testing::Values(
        ChatCase{"system_always", 0, SocialOwnId, NoSwitch, false, 0, 9, false, 0},
        ChatCase{"all_on", 1, SocialOwnId, AllSwitch, false, 0, 9, false, 1},
        ChatCase{"all_off", 1, SocialOwnId, NoSwitch, false, 0, 9, false, -1},
        ChatCase{"all_off_public_item_worn", 1, SocialOwnId, NoSwitch, false, 46006, 9, false, 1},
        ChatCase{"all_off_other_item_worn", 1, SocialOwnId, NoSwitch, false, 46005, 9, false, -1},
        ChatCase{"staff_class5_without_gm_box", 1, 120, AllSwitch, false, 0, 9, false, -1},
        ChatCase{"staff_class7_without_gm_box", 1, 400, AllSwitch, false, 46006, 9, false, -1},
        ChatCase{"staff_with_gm_box", 1, 120, AllSwitch, true, 0, 9, false, 1},
        ChatCase{"staff_with_gm_box_all_off", 1, 120, NoSwitch, true, 0, 9, false, -1},
        ChatCase{"class2_is_no_staff", 1, 7, AllSwitch, false, 0, 9, false, 1},
        ChatCase{"past_the_staff_ids", 1, 401, AllSwitch, false, 0, 9, false, 1},
        ChatCase{"whisper_on", 2, SocialOwnId, {1, 0, 0, 0, 0, 0}, false, 0, 9, false, 2},
        ChatCase{"whisper_off", 2, SocialOwnId, {0, 1, 1, 1, 1, 1}, false, 0, 9, false, -1},
        ChatCase{"private_on", 3, SocialOwnId, {0, 1, 0, 0, 0, 0}, false, 0, 9, false, 3},
        ChatCase{"private_off", 3, SocialOwnId, {1, 0, 1, 1, 1, 1}, false, 0, 9, false, -1},
        ChatCase{"game_master_always", 4, SocialOwnId, NoSwitch, false, 0, 9, false, 4},
        ChatCase{
            "party_own_line", 5, SocialOwnId, {0, 0, 1, 0, 0, 0}, false, 0, SocialOwnId, false, 5},
        ChatCase{"party_cached_speaker", 5, SocialOwnId, {0, 0, 1, 0, 0, 0}, false, 0, 9, true, 5},
        ChatCase{
            "party_speaker_not_cached", 5, SocialOwnId, {0, 0, 1, 0, 0, 0}, false, 0, 9, false, -1},
        ChatCase{"party_off", 5, SocialOwnId, {1, 1, 0, 1, 1, 1}, false, 0, 9, true, -1},
        ChatCase{"army_on", 6, SocialOwnId, {0, 0, 0, 1, 0, 0}, false, 0, 9, false, 6},
        ChatCase{"army_off", 6, SocialOwnId, {1, 1, 1, 0, 1, 1}, false, 0, 9, false, -1},
        ChatCase{"alliance_on", 7, SocialOwnId, {0, 0, 0, 0, 1, 0}, false, 0, 9, false, 7},
        ChatCase{"alliance_off", 7, SocialOwnId, {1, 1, 1, 1, 0, 1}, false, 0, 9, false, -1},
        ChatCase{"second_system_kind", 11, SocialOwnId, NoSwitch, false, 0, 9, false, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// Sub 12 carries no speaker id: the text follows the two code bytes directly, and the line is
// stored with speaker 0 and channel 0 rather than channel 12.
TEST_F(SocialMessages, SystemLineWithoutSpeakerTakesTheTextFromOffsetTwo) {
  Receive(TBodyBuilder(2, 12).Text(cp874("ประกาศ")));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].SpeakerId, 0);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text), cp874("ประกาศ"));
  EXPECT_EQ(TalkMsgForm->List->Messages[0].Channel, 0);
}

TEST_F(SocialMessages, ChatLineShorterThanItsSpeakerTakesTheMissingByteAsZero) {
  Ym_ChannelForm->Switches = AllSwitch;
  // The length 5 is needed because the second byte is zero; without it the string would end after
  // one byte. The speaker is little-endian, so 01 02 03 and a missing fourth byte read as
  // 0x00030201.
  Receive(std::string("\x02\x00\x01\x02\x03", 5));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].SpeakerId, 0x030201);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text), "") << "the text starts past the end";
}

// Id 150 goes first because nothing resets the flag in between; in the other order the check for
// false would meet the flag left by id 500.
TEST_F(SocialMessages, ChatPauseStartsOnlyForOrdinaryPlayers) {
  // Must exist before the message is received, as the pause stores the tick at which it began.
  TFakeClock clock(7777);
  Player->Id = 150;
  Receive(TBodyBuilder(2, 8));
  EXPECT_FALSE(Px_InputBar->SystemNotice);
  Player->Id = SocialOwnId;
  Receive(TBodyBuilder(2, 8));
  EXPECT_TRUE(Px_InputBar->SystemNotice);
  EXPECT_EQ(Px_InputBar->SystemNoticeTime, 7777u);
}

TEST_F(SocialMessages, PartnerBusyOnlyWhenTheByteIsOne) {
  // The byte 2 is sent while the panel is still shut, so a panel opened by mistake would show up.
  Receive(TBodyBuilder(13, 2).U8(2));
  EXPECT_EQ(PanelText(), "");
  Receive(TBodyBuilder(13, 2).U8(1));
  EXPECT_EQ(PanelText(), cp874("ฝ่ายตรงข้ามกำลังยุ่ง"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
}

// One answer to a request to join. The id decides whether the answer concerns the player who was
// asked, the answer byte which text follows the name.
struct JoinAnswerCase {
  const char* name;
  uint8_t answer;
  int32_t id;
  const char* text;  // after the chosen player's name; null: the panel stays shut
};
void PrintTo(const JoinAnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class JoinAnswers : public SocialMessages, public ::testing::WithParamInterface<JoinAnswerCase> {};

TEST_P(JoinAnswers, NameTheChosenPlayerForTheAskedId) {
  const JoinAnswerCase& c = GetParam();
  // TargetId is what the id in the message is compared with, while TargetIndex picks the player
  // slot that supplies the name. Both must be set for a text to appear.
  TeamManage->TargetId = 42;
  Hx_FNpcTeamMenu->TargetIndex = 3;
  THumManage::MakePlayer(3)->Name = cp874("สมชาย");
  Receive(TBodyBuilder(13, 3).U8(c.answer).I32(c.id));
  // Checked before the early return, so it also covers rows that show nothing: "another_id" sends
  // 43 against target 42, leaves the panel shut and still stores answer 1.
  EXPECT_EQ(Hx_AskTeamMenu->Answer, c.answer) << "stored whoever answers";
  if (!c.text) {
    EXPECT_EQ(PanelText(), "");
    return;
  }
  EXPECT_EQ(PanelText(), cp874("สมชาย") + cp874(c.text));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1000u);
}

INSTANTIATE_TEST_SUITE_P(SocialJoin, JoinAnswers,
                         ::testing::Values(JoinAnswerCase{"agreed", 1, 42, "ตกลงให้ท่านเข้าร่วม"},
                                           JoinAnswerCase{"refused", 2, 42, "ปฏิเสธให้ท่านเข้าร่วม"},
                                           JoinAnswerCase{"no_answer", 3, 42, "ไม่ตอบกลับ"},
                                           JoinAnswerCase{"unknown_answer", 4, 42, nullptr},
                                           JoinAnswerCase{"another_id", 1, 43, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialMessages, JoinAnswerForAnEmptyOrOutOfRangeSlotShowsNothing) {
  TeamManage->TargetId = 42;
  // Slot 3 is a valid place that no MakePlayer call has filled; the other three lie outside the
  // range. Id and answer both match, so the slot alone is what keeps the panel shut.
  for (int32_t slot : {3, -1, 801, 100000}) {
    Hx_FNpcTeamMenu->TargetIndex = slot;
    Receive(TBodyBuilder(13, 3).U8(1).I32(42));
    EXPECT_EQ(PanelText(), "") << slot;
  }
}

// The hint is expected whenever no party is left after the message, including when there was none
// before. The channel moves from 5 to 2 only when this message ends the party.
struct MemberLeftCase {
  const char* name;
  uint8_t teamState;  // before
  int32_t leaving;
  uint8_t channelBefore;
  uint8_t channelAfter;
  bool hint;
};
void PrintTo(const MemberLeftCase& c, std::ostream* os) {
  *os << c.name;
}

class MemberLeft : public SocialMessages, public ::testing::WithParamInterface<MemberLeftCase> {};

TEST_P(MemberLeft, MovesThePartyChannelAndShowsTheHint) {
  const MemberLeftCase& c = GetParam();
  Player->TeamState = c.teamState;
  // The player leads the party and has two members, at places 1 and 2. When 77 leaves, 78 remains,
  // so the party stands and the hint stays off.
  Player->LeaderId = c.teamState ? SocialOwnId : 0;
  Player->MemberCount = c.teamState ? 2 : 0;
  Player->Members[1].Id = c.teamState ? 77 : 0;
  Player->Members[2].Id = c.teamState ? 78 : 0;
  Px_InputBar->Channel = c.channelBefore;
  Receive(TBodyBuilder(13, 4).I32(c.leaving));
  EXPECT_EQ(Px_InputBar->Channel, c.channelAfter);
  EXPECT_EQ(Px_MainStatus->TeamHint, c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    SocialMemberLeft, MemberLeft,
    ::testing::Values(MemberLeftCase{"own_id_on_party_channel", 1, SocialOwnId, 5, 2, true},
                      MemberLeftCase{"own_id_on_another_channel", 1, SocialOwnId, 3, 3, true},
                      MemberLeftCase{"member_leaves_party_stays", 1, 77, 5, 5, false},
                      MemberLeftCase{"no_party_before_or_after", 0, 77, 5, 5, true},
                      MemberLeftCase{"own_id_without_party", 0, SocialOwnId, 5, 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The remaining members close the gap: 78 moves from place 2 to place 1 and the count drops from 2
// to 1.
TEST_F(SocialMessages, MemberLeftRemovesTheMember) {
  Player->TeamState = 1;
  Player->MemberCount = 2;
  Player->Members[1].Id = 77;
  Player->Members[2].Id = 78;
  Receive(TBodyBuilder(13, 4).I32(77));
  EXPECT_EQ(Player->MemberCount, 1);
  EXPECT_EQ(Player->Members[1].Id, 78);
}

TEST_F(SocialMessages, TheNamedMemberIsSetAndCleared) {
  Receive(TBodyBuilder(13, 7).I32(321));
  EXPECT_EQ(Player->SelectedMemberId, 321);
  // Naming a member must leave the leader alone; the two ids are separate fields.
  EXPECT_EQ(Player->LeaderId, 0);
  Receive(TBodyBuilder(13, 8));
  EXPECT_EQ(Player->SelectedMemberId, 0);
}

// The body holds the sender id, an eight-byte time and then the text up to the end. The clock's
// date 46001.25 differs from the 45999.5 in the body, so the stored time can only be the sender's.
TEST_F(SocialMessages, FriendMailIsStoredAnnouncedAndTimed) {
  TFakeClock clock(1000, 46001.25);
  Receive(TBodyBuilder(14, 1).I32(88).Double(45999.5).Text(cp874("คิดถึง")));
  ASSERT_EQ(Px_ReadMailForm->QueueCount, 1);
  EXPECT_EQ(Px_ReadMailForm->Queue[0].SenderId, 88u);
  EXPECT_EQ(Px_ReadMailForm->Queue[0].Text, cp874("คิดถึง"));
  EXPECT_EQ(Px_ReadMailForm->Queue[0].SentTime, 45999.5);
  EXPECT_TRUE(Px_InputBar->MailBlink);
  EXPECT_EQ(Vu_ICQFuncJoin->LastMailStamp, double(FrameTime)) << "the frame tick of the mail";
}

// Only four of the eight time bytes arrive. The mail is still queued and announced, with no text,
// instead of being dropped.
TEST_F(SocialMessages, FriendMailShorterThanItsTimeIsStoredWithTimeZero) {
  Receive(TBodyBuilder(14, 1).I32(88).U32(0));
  ASSERT_EQ(Px_ReadMailForm->QueueCount, 1);
  EXPECT_EQ(Px_ReadMailForm->Queue[0].SenderId, 88u);
  EXPECT_EQ(Px_ReadMailForm->Queue[0].SentTime, 0.0);
  EXPECT_EQ(Px_ReadMailForm->Queue[0].Text, "");
  EXPECT_TRUE(Px_InputBar->MailBlink);
}

// The panel text is the inviter's name followed by fixed words that begin with a blank, so an
// empty name leaves that blank in front.
TEST_F(SocialMessages, FriendInvitationIsAsked) {
  Receive(TBodyBuilder(14, 2).I32(66));
  EXPECT_FALSE(Vu_ICQFuncJoin->Visible) << "nothing shows the little form";
  EXPECT_EQ(Vu_ICQList->InviteId, 66u);
  EXPECT_TRUE(Px_AskPanel->Visible);
  EXPECT_EQ(ShownText(*Px_AskPanel), cp874(" ยืนยันเชิญท่านเข้าสู่สหายสนิท"))
      << "an inviter the cache does not know has no name";
}

// Answer 1 adds the friend, 2 is a refusal, and other values such as 0 and 7 read as no answer. An
// uncached player has an empty name, which leaves two blanks in a row in the text.
struct FriendAnswerCase {
  const char* name;
  uint8_t answer;
  bool cached;
  const char* text;  // UTF-8
  bool added;
};
void PrintTo(const FriendAnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class FriendAnswers : public SocialMessages,
                      public ::testing::WithParamInterface<FriendAnswerCase> {};

TEST_P(FriendAnswers, NameThePlayerAndAddOnAgreement) {
  const FriendAnswerCase& c = GetParam();
  if (c.cached) Cache(12, 66, "น้อย");
  Receive(TBodyBuilder(14, 3).I32(66).U8(c.answer));
  EXPECT_EQ(Vu_ICQList->InviteId, 66u);
  EXPECT_EQ(PanelText(), cp874(c.text));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  EXPECT_EQ(FriendCount, c.added ? 1 : 0);
  // The friend table is filled from place 1, so the first friend lands there and not at place 0.
  EXPECT_EQ(FriendList[1].Id, c.added ? 66u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    SocialFriend, FriendAnswers,
    ::testing::Values(FriendAnswerCase{"agreed", 1, true, "ผู้เล่น น้อย ตอบรับการเชิญเป็นสหายสนิท", true},
                      FriendAnswerCase{"refused", 2, true, "ผู้เล่น น้อย ปฏิเสธเข้าสู่สหายสนิท", false},
                      FriendAnswerCase{"no_answer", 0, true, "ผู้เล่น น้อย ไม่ตอบกลับ", false},
                      FriendAnswerCase{"unknown_answer", 7, true, "ผู้เล่น น้อย ไม่ตอบกลับ", false},
                      FriendAnswerCase{"not_cached", 2, false, "ผู้เล่น  ปฏิเสธเข้าสู่สหายสนิท", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialMessages, FriendRemovedAndMailBoxFull) {
  // The count is raised before it is used as the index, which puts 5, 66 and 9 at places 1, 2 and
  // 3.
  for (const uint32_t id : {5u, 66u, 9u}) FriendList[size_t(++FriendCount)].Id = id;
  FriendList[2].Name = cp874("น้อย");
  Vu_ICQList->DeleteId = 66;
  // Id 77 is not in the table, so no one is removed, yet the pending DeleteId of 66 is cleared.
  Receive(TBodyBuilder(14, 4).I32(77));
  EXPECT_EQ(PanelText(), "") << "a stranger is named nowhere";
  EXPECT_EQ(FriendCount, 3);
  EXPECT_EQ(Vu_ICQList->DeleteId, 0u);
  // DeleteId is already 0 here, so the removal goes by the id in the message. Friend 9 moves from
  // place 3 to place 2 and the freed last place is zeroed.
  Receive(TBodyBuilder(14, 4).I32(66));
  EXPECT_EQ(PanelText(), cp874("ผู้เล่น น้อย ออกจากรายชื่อสหายสนิท"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  EXPECT_EQ(FriendCount, 2);
  EXPECT_EQ(FriendList[1].Id, 5u);
  EXPECT_EQ(FriendList[2].Id, 9u);
  EXPECT_EQ(FriendList[3].Id, 0u);
  Receive(TBodyBuilder(14, 6));
  EXPECT_EQ(PanelText(), cp874("ตู้ Mail สหายสนิทเต็มแล้ว!!"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
}

// The friend replies cut at every length, a name whose length runs past the body and more
// accepted invitations than the table holds: nothing is written outside the table.
TEST_F(SocialMessages, CutFriendBodiesStayInsideTheTable) {
  Cache(12, 66, "Walker");
  TBodyBuilder list(14, 5);
  // Both records have 13 bytes after the name: here three zero U32 values and a zero byte, below
  // four single bytes, two U32 values and a flag byte.
  list.U32(101).LText("GM").U32(0).U32(0).U32(0).U8(0);
  list.U32(66).LText("Walker").U8(30).U8(2).U8(1).U8(3).U32(123456789).U32(987654321).U8(1);
  // The last body ends in a record whose name claims 255 bytes while only 19 follow, so the reader
  // has to stop at the end of the body.
  const std::vector<std::string> bodies = {
      TBodyBuilder(14, 1).I32(66).Double(46000.5).Text("hi"),
      TBodyBuilder(14, 2).I32(66),
      TBodyBuilder(14, 3).I32(66).U8(1),
      TBodyBuilder(14, 4).I32(66),
      list.Bytes() + TBodyBuilder().U32(8).U8(255).Text("Cut inside the name").Bytes(),
  };
  // Cuts start at 2 so that both code bytes are always present. The table is not cleared between
  // cuts, which is why the loop checks its bounds and not an exact count.
  for (const std::string& body : bodies)
    for (size_t n = 2; n <= body.size(); ++n) {
      SCOPED_TRACE(n);
      Receive(body.substr(0, n));
      ASSERT_GE(FriendCount, 0);
      ASSERT_LE(FriendCount, MostFriends);
    }
  Receive(TBodyBuilder(14, 5));
  EXPECT_EQ(FriendCount, 0) << "an empty list empties the table";
  // The 300 invitations must stay more than MostFriends for the table to fill up. The empty list
  // just before makes the count start at 0.
  for (int i = 0; i < 300; ++i) Receive(TBodyBuilder(14, 3).I32(1000 + i).U8(1));
  EXPECT_EQ(FriendCount, MostFriends) << "a full table takes no further friend";
  // Id 1000 took place 1, so place n holds 1000 + n - 1; the last place shows that later
  // invitations did not overwrite it.
  EXPECT_EQ(FriendList[size_t(MostFriends)].Id, uint32_t(1000 + MostFriends - 1));
  for (const TFriendRecord& f : FriendList) EXPECT_LE(f.Name.size(), 14u);
}

TEST_F(SocialMessages, QuizQuestionFillsTheWindowAndHidesItsParts) {
  // Old contents are put in first to show that a new question replaces both lists instead of
  // adding to them.
  Vu_Question->MemoLines = {"old"};
  Vu_Question->Answers = {"old"};
  // The question and three answers carry a length byte; the fourth answer has none and takes the
  // rest of the body. The empty second answer keeps its place in the list.
  Receive(TBodyBuilder(16, 1).LText("why?").LText("a").LText("").LText("ccc").Text("last one"));
  EXPECT_EQ(Vu_Question->MemoLines, std::vector<std::string>{"why?"});
  EXPECT_EQ(Vu_Question->Question, "why?");
  EXPECT_EQ(Vu_Question->Answers, (std::vector<std::string>{"a", "", "ccc", "last one"}));
  EXPECT_TRUE(Vu_Question->Visible);
  EXPECT_TRUE(Vu_Question->QuestionPending);
  // Only the window itself is shown; its inner panel, memo and answer list stay hidden while the
  // question is pending.
  EXPECT_FALSE(Vu_Question->InnerPanel.Visible);
  EXPECT_FALSE(Vu_Question->Memo.Visible);
  EXPECT_FALSE(Vu_Question->AnswerList.Visible);
}

TEST_F(SocialMessages, QuizQuestionWithoutTextReadsTheFirstAnswerAtOffsetThree) {
  // The zero byte at offset 2 is the length of an empty question, so the length of the first
  // answer sits at offset 3. Nothing follows "z", which makes the fourth answer empty.
  Receive(TBodyBuilder(16, 1).U8(0).LText("x").LText("y").LText("z"));
  EXPECT_EQ(Vu_Question->MemoLines, std::vector<std::string>{""});
  EXPECT_EQ(Vu_Question->Answers, (std::vector<std::string>{"x", "y", "z", ""}));
}

TEST_F(SocialMessages, QuizQuestionCutShortShowsWhatThereIs) {
  Vu_Question->MemoLines = {"old"};
  // The second answer claims 5 bytes but only the 3 of "abc" are left.
  Receive(TBodyBuilder(16, 1).LText("why?").LText("a").U8(5).Text("abc"));
  EXPECT_EQ(Vu_Question->MemoLines, std::vector<std::string>{"why?"});
  EXPECT_EQ(Vu_Question->Answers, (std::vector<std::string>{"a", "abc", "", ""}))
      << "an answer running past the end takes what is there; the rest are empty";
  EXPECT_TRUE(Vu_Question->Visible);
}

// The flag hides covers both the quiz window and the ask panel, which close or stay open together.
// The time ms matters only in rows with a text.
struct QuizResultCase {
  const char* name;
  uint8_t result;
  const char* text;  // UTF-8; null: the panel stays shut
  uint32_t ms;
  bool hides;
};
void PrintTo(const QuizResultCase& c, std::ostream* os) {
  *os << c.name;
}

class QuizResults : public SocialMessages, public ::testing::WithParamInterface<QuizResultCase> {};

TEST_P(QuizResults, ShowTheTextAndCloseTheQuizOnWrongAnswers) {
  const QuizResultCase& c = GetParam();
  // Both windows are opened first, since a closing that fails to happen could not be seen on
  // windows that were already shut.
  Vu_Question->Show();
  Px_AskPanel->Show();
  Receive(TBodyBuilder(16, 2).U8(c.result));
  EXPECT_EQ(PanelText(), c.text ? cp874(c.text) : "");
  if (c.text) {
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  }
  EXPECT_EQ(Vu_Question->Visible, !c.hides);
  EXPECT_EQ(Px_AskPanel->Visible, !c.hides);
}

INSTANTIATE_TEST_SUITE_P(
    SocialQuiz, QuizResults,
    ::testing::Values(QuizResultCase{"right", 1, "ฉลาดมาก..ขอแสดงความยินดี ท่านตอบถูกแล้ว!!", 1200,
                                     false},
                      QuizResultCase{"wrong", 2, "อุอุ~~ท่านตอบผิดแล้ว", 1200, true},
                      QuizResultCase{"wrong_three_times", 3, "อุอุ~~ท่านตอบผิด 3 ครั้งแล้ว", 1000, true},
                      QuizResultCase{"too_many", 9, "อุอุ~~ตอบผิดมากเกินไปแล้วนะ", 1000, true},
                      QuizResultCase{"unlisted", 4, nullptr, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialMessages, MutesLiftedClearTheComposerFlagsWithALine) {
  // Both flags start set, so the checks after the first message show that sub 8 clears only Muted
  // and leaves GmMuted to sub 13.
  Px_SendMailForm->Muted = 1;
  Px_SendMailForm->GmMuted = 1;
  Receive(TBodyBuilder(16, 8));
  EXPECT_EQ(Px_SendMailForm->Muted, 0);
  EXPECT_EQ(Px_SendMailForm->GmMuted, 1);
  Receive(TBodyBuilder(16, 13));
  EXPECT_EQ(Px_SendMailForm->GmMuted, 0);
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 2u);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text), cp874("ยกเลิกถูกห้ามพูด15นาที"));
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[1].Text), cp874("ยกเลิกห้ามช่องเสียง GM 15 นาที"));
  for (const auto& line : TalkMsgForm->List->Messages) {
    EXPECT_EQ(line.SpeakerId, 0);
    EXPECT_EQ(line.Channel, 0);
  }
}

// The phase ends only if four things agree: sub 1 or 2, a fight in progress, a commanded fighter
// on a valid place, and kind 4 on that place.
struct CommandPhaseCase {
  const char* name;
  uint8_t sub;
  uint8_t fightState;
  int8_t commanded;
  uint8_t commandedKind;  // of the fighter on place 3
  bool ends;
};
void PrintTo(const CommandPhaseCase& c, std::ostream* os) {
  *os << c.name;
}

class FollowerCommandPhase : public SocialMessages,
                             public ::testing::WithParamInterface<CommandPhaseCase> {
 protected:
  // The follower tests also use the fight field and the follower manager, which the shared fixture
  // does not own.
  void SetUp() override {
    SocialMessages::SetUp();
    Own(FightField);
    Own(FNpcManage);
  }
};

TEST_P(FollowerCommandPhase, EndsWhileAGeneralHasTheTurn) {
  const CommandPhaseCase& c = GetParam();
  Player->FightState = c.fightState;
  // A living own character takes the turn, so the phase stays open.
  FightField->Fighter(0)->Hp = 90;
  FightField->StartCommandPhase();
  // Set after the phase has started, so the message meets exactly this row's value.
  FightField->CommandedFighter = c.commanded;
  // The kind always goes to place 3. In the rows with commanded fighter 21 or -1 nothing points at
  // that place, so its kind 4 must not end the phase.
  FightField->Fighter(3)->Kind = c.commandedKind;
  Receive(TBodyBuilder(19, c.sub).I32(1));
  EXPECT_EQ(FightField->InCommandPhase, !c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    SocialFollowers, FollowerCommandPhase,
    ::testing::Values(CommandPhaseCase{"join_general", 1, 1, 3, 4, true},
                      CommandPhaseCase{"leave_general", 2, 1, 3, 4, true},
                      CommandPhaseCase{"join_player_fighter", 1, 1, 3, 2, false},
                      CommandPhaseCase{"join_past_the_places", 1, 1, 21, 4, false},
                      CommandPhaseCase{"join_no_commanded_fighter", 1, 1, -1, 4, false},
                      CommandPhaseCase{"join_outside_fights", 1, 0, 3, 4, false},
                      CommandPhaseCase{"follower_state_never", 4, 1, 3, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Reasons 1 to 8 have a text; 0 and 9 sit just outside that range on either side and must leave
// the panel shut.
struct RefusalCase {
  const char* name;
  uint8_t reason;
  const char* text;  // UTF-8; null: the panel stays shut
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class FightRefusals : public SocialMessages, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FightRefusals, ShowTheReasonsText) {
  const RefusalCase& c = GetParam();
  Receive(TBodyBuilder(33, 1).U8(c.reason));
  EXPECT_EQ(PanelText(), c.text ? cp874(c.text) : "");
  if (c.text) {
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SocialRefusals, FightRefusals,
    ::testing::Values(
        RefusalCase{"no_reason", 0, nullptr},
        RefusalCase{"pk_two_blanks", 1, "ฝ่ายตรงข้ามยังไม่เปิดสวิทช์  PK"},
        RefusalCase{"no_fights", 2, "ฝ่ายตรงข้ามยังไม่เปิดเข้าร่วมต่อสู้"},
        RefusalCase{"quiz", 3, "ฝ่ายตรงข้ามอยู่ในการตอบคำถามสู้รบ"},
        RefusalCase{"special_fight", 4, "การสู้รบพิเศษไม่สามารถเข้าร่วมต่อสู้"},
        RefusalCase{"gate_not_allied", 5, "สงครามประตูเมือง,ไม่เป็นพันธมิตรไม่สามารถเข้าร่วมต่อสู้"},
        RefusalCase{"gate_other_group", 6, "สงครามประตูเมือง,ไม่อยู่ในกลุ่มเดียวกันไม่สามารถเข้าร่วมต่อสู้"},
        RefusalCase{"resting", 7, "ผู้เล่นนี้ปัจจุบันอยู่ในที่พัก"},
        RefusalCase{"scene", 8, "ฉากนี้ไม่สามารถเข้าร่วมต่อสู้"},
        RefusalCase{"past_the_table", 9, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialMessages, ServerSwitchesAreStoredTogether) {
  Receive(TBodyBuilder(33, 2).U8(1).U8(0));
  EXPECT_EQ(Hx_OptionForm->ServerSwitch1, 1);
  EXPECT_EQ(Hx_OptionForm->ServerSwitch2, 0);
  // Turns both switches on, so that the zeros after the shorter message below come from that
  // message and not from an earlier state.
  Receive(TBodyBuilder(33, 2).U8(1).U8(1));
  Receive(TBodyBuilder(33, 2).U8(0));
  EXPECT_EQ(Hx_OptionForm->ServerSwitch1, 0);
  EXPECT_EQ(Hx_OptionForm->ServerSwitch2, 0) << "the missing second switch reads as off";
}

TEST_F(SocialMessages, SiegeCartTextRunsTheAmountIn) {
  // The amount is an unsigned 16-bit value, and its digits join the words on both sides without
  // blanks.
  Receive(TBodyBuilder(41, 10).U16(1500));
  EXPECT_EQ(PanelText(), cp874("ทำลายรถศึกฝ่ายโจมตี,แม่ทัพได้รับ1500ทอง"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
}

// The three messages are sent before anything is checked. The countdown keeps its seconds from the
// body and its starting tick from the clock.
TEST_F(SocialMessages, SiegeBytesAndCountdown) {
  TFakeClock clock(123456);
  Player->ChariotRequestPending = 2;
  Receive(TBodyBuilder(41, 12).U8(3));
  Receive(TBodyBuilder(41, 14));
  Receive(TBodyBuilder(41, 50).U8(30));
  EXPECT_EQ(Player->ChariotByte, 3);
  EXPECT_EQ(Player->ChariotRequestPending, 0);
  EXPECT_EQ(Player->CountdownSeconds, 30);
  EXPECT_EQ(Player->CountdownTick, 123456u);
}

TEST_F(SocialMessages, UnlistedSubCodesChangeNothing) {
  // Pairs of code and sub code that must have no visible effect, including gaps between handled
  // sub codes and values past them.
  const std::vector<std::pair<int, int>> none = {
      {2, 13},  {13, 0}, {13, 14}, {14, 0}, {14, 8},  {16, 0},  {16, 5}, {16, 16},
      {16, 26}, {19, 3}, {33, 0},  {33, 3}, {41, 16}, {41, 53}, {32, 3}, {38, 2}};
  // Two whole integers follow the codes, the first being the own id, so a handler reached by
  // mistake would have data to act on.
  for (const auto& [code, sub] : none)
    EXPECT_NO_THROW(Receive(TBodyBuilder(uint8_t(code), uint8_t(sub)).I32(SocialOwnId).I32(1)))
        << code << "/" << sub;
  EXPECT_EQ(PanelText(), "");
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
  // Also rules out a silent reply: nothing may have been queued for sending.
  EXPECT_EQ(SedQueue->Count(), 0);
}

}  // namespace
