/*
 * Feeds message bodies with codes 39, 43 and 45 to the dispatcher and checks their effect on army,
 * alliance and marriage state. The main fixture sets up the global owners for each test; a case
 * prepares them, sends bytes through Receive and reads fields, window visibility, panel text or
 * chat lines back. Many cases send several messages over the same state, so the order of their
 * steps is part of the check. The last cases cut bodies at many lengths, or send zeros with no
 * owners set up, to show that missing bytes and missing windows are tolerated.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "platform/codepage.h"
#include "social/ally_list_form.h"
#include "social/army_command.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/army_weapon_bank.h"
#include "social/change_declare_form.h"
#include "social/couple_list.h"
#include "social/donate_form.h"
#include "social/icq_list.h"
#include "social/invatation.h"
#include "social/organ_manage.h"
#include "social/partner_info_form.h"
#include "social/read_mail_form.h"
#include "social/wedding_friend_list.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

namespace {

// The army, alliance and marriage owners the messages reach, made fresh for each test.
class OrganMessages : public DispatcherTest {
 protected:
  // HumManage is not owned here, so cases that need players on the map own it themselves. Id 500
  // is what bodies use to address the local player.
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(OrganManage);
    Own(Px_InputBar);
    Own(Px_MainStatus);
    Own(Px_ArmyForm);
    Own(Vu_ICQList);
    Own(Px_AllyListForm);
    Own(Px_ArmyList);
    Own(Px_ArmyCommand);
    Own(Px_DonateForm);
    Own(Px_ArmyWeaponBank);
    Own(Px_ArmyReadMailForm);
    Own(Px_CoupleList);
    Own(Px_WeddingFriendList);
    Own(Px_Invatation);
    Own(WHumManage);
    Player->Id = 500;
  }
  // Besides collecting the texts, this checks that each line has speaker 0 and channel 0, so
  // callers need to compare only the wording.
  static std::vector<std::string> ChatTexts() {
    std::vector<std::string> texts;
    for (const TPx_CharMsg::TMessage& line : TalkMsgForm->List->Messages) {
      EXPECT_EQ(line.SpeakerId, 0);
      EXPECT_EQ(line.Channel, 0);
      texts.push_back(SaidPart(line.Text));
    }
    return texts;
  }
  // An EXPECT is used because gtest's fatal ASSERT needs a function returning void. An impossible
  // date therefore records a failure and the test runs on.
  static double Day(uint16_t y, uint16_t m, uint16_t d) {
    TDateTime date = 0;
    EXPECT_TRUE(EncodeDateChecked(y, m, d, date));
    return date;
  }

 private:
};

class OrganPanelTexts : public OrganMessages, public ::testing::WithParamInterface<PanelCase> {};

// The body carries the whole case: some rows have no byte after the sub-code, others have a result
// byte, and the divorce rows put a four-byte id before it.
TEST_P(OrganPanelTexts, ShowTheTextOfTheByteForItsTime) {
  Receive(GetParam().body);
  ExpectPanel(GetParam());
}

// Rows with nullptr and time 0 are bytes that bring up no text. Several sit just outside the
// accepted values, such as 0 and 10 around the siege reasons 1, 4 and 9.
INSTANTIATE_TEST_SUITE_P(
    Refusals, OrganPanelTexts,
    ::testing::Values(
        PanelCase{"army_mail_full", TBodyBuilder(39, 20), "ตู้ Mail ของกลุ่มเต็มแล้ว!!", 1200},
        PanelCase{"siege_leave", Sub(39, 29, 1),
                  "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถใช้ความสามารถ ออกจาก", 2000},
        PanelCase{"siege_delete_character", Sub(39, 29, 4),
                  "ในช่วงเวลาสงครามโจมตีเมืองผู้เล่นไม่สามารถลบตัวละคร", 2000},
        PanelCase{"siege_hand_over", Sub(39, 29, 9),
                  "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถใช้ความสามารถโอนตำแหน่งกองทัพ", 2000},
        PanelCase{"siege_reason_0", Sub(39, 29, 0), nullptr, 0},
        PanelCase{"siege_reason_10", Sub(39, 29, 10), nullptr, 0},
        PanelCase{"alliance_offer", Sub(43, 6, 1), "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถเป็นพันธมิตรกับผู้อื่น",
                  2000},
        PanelCase{"alliance_leave", Sub(43, 6, 3), "ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถออกจากพันธมิตร",
                  2000},
        PanelCase{"alliance_reason_4", Sub(43, 6, 4), nullptr, 0},
        PanelCase{"wedding_same_sex", Sub(45, 1, 1), "ไม่สามารถเป็นเพศเดียวกัน", 2000},
        PanelCase{"wedding_no_token", Sub(45, 1, 5), "มีผู้ไม่มีสัญลักษณ์แต่งงาน", 2000},
        PanelCase{"wedding_other", Sub(45, 1, 255), "ผิดพลาดนอกเหนือ", 2000},
        PanelCase{"wedding_result_6", Sub(45, 1, 6), nullptr, 0},
        PanelCase{"divorce_single", TBodyBuilder(45, 2).I32(7).U8(1), "ผู้เล่นตัวผู้เดียว", 2000},
        PanelCase{"divorce_other", TBodyBuilder(45, 2).I32(7).U8(255), "ผิดพลาดนอกเหนือ", 2000},
        PanelCase{"divorce_result_2", TBodyBuilder(45, 2).I32(7).U8(2), nullptr, 0},
        PanelCase{"gift_sent", Sub(45, 6, 0), "ส่งมอบเงินของขวัญสำเร็จ", 2000},
        PanelCase{"gift_no_money", Sub(45, 6, 3), "ท่านไม่มีเงินมากอย่างนี้ที่จะสามารถใช้ได้ ", 2000},
        PanelCase{"gift_other", Sub(45, 6, 255), "ผิดพลาดนอกเหนือ", 2000},
        PanelCase{"gift_result_4", Sub(45, 6, 4), nullptr, 0},
        PanelCase{"proposal_refused", Sub(45, 8, 2), "ฝ่ายตรงข้าม ไม่ยินยอมเป็นสามีภรรยากับท่าน ", 2000},
        PanelCase{"proposal_answer_1", Sub(45, 8, 1), nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An army of one commander, id 11.
std::string ArmyOf11(double dissolve) {
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Entries = {TArmyMemberFixture{.Id = 11, .Name = "A"}};
  // A date of 0.0 means that no dissolution is pending, and then the record brings no warning.
  army.DissolveDate = dissolve;
  return ArmyInfoBody(army);
}

// PageKind is set after Show, so the visible row must come from the rebuild that the message
// causes. The month and day in the warning are written without leading zeros.
TEST_F(OrganMessages, ArmyRecordRefreshesWhatIsShownAndWarnsOfADissolution) {
  Vu_ICQList->Show();
  Vu_ICQList->PageKind = 1;
  Px_ArmyForm->Show();
  Receive(ArmyOf11(Day(2026, 3, 5)));
  EXPECT_EQ(Vu_ICQList->WideLayout, 1);
  EXPECT_TRUE(Vu_ICQList->MailButtons[1].Visible) << "the commander's row";
  EXPECT_TRUE(Px_InputBar->Extended);
  EXPECT_EQ(Px_ArmyForm->MemberCount, 1u);
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{
                             cp874("โปรดระวัง เนื่องจากสมาชิกระดับ 15 ขึ้นไปในกองทัพของท่านมีไม่ถึง 10 คน จะ") +
                             "2026/3/5" + cp874("สลาย")});
}

// Both windows stay hidden here, so the record must not fill them, although the input bar is
// extended all the same. The layout is saved first because its starting value is not assumed.
TEST_F(OrganMessages, ArmyRecordLeavesHiddenWindowsAndSaysNothingWithoutADate) {
  Vu_ICQList->PageKind = 1;
  const uint8_t layout = Vu_ICQList->WideLayout;
  Receive(ArmyOf11(0.0));
  EXPECT_EQ(Vu_ICQList->WideLayout, layout);
  EXPECT_FALSE(Vu_ICQList->MailButtons[1].Visible);
  EXPECT_EQ(Px_ArmyForm->MemberCount, 0u);
  EXPECT_TRUE(Px_InputBar->Extended);
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
}

// In a TDateTime the fraction is the time of day, so 0.75 is 18:00. It is stored unrounded while
// the notice names only the day. A date of 0.0 is told as the dissolution being called off, not as
// a calendar day.
TEST_F(OrganMessages, DissolveDateIsStoredShownAndTold) {
  Receive(TBodyBuilder(39, 16).Double(Day(2027, 12, 31) + 0.75));
  EXPECT_EQ(OrganManage->DissolveDate, Day(2027, 12, 31) + 0.75);
  EXPECT_EQ(Px_ArmyForm->DissolveDate, Day(2027, 12, 31) + 0.75) << "refreshed while hidden too";
  Receive(TBodyBuilder(39, 16).Double(0.0));
  EXPECT_EQ(OrganManage->DissolveDate, 0.0);
  EXPECT_EQ(ChatTexts(),
            (std::vector<std::string>{
                cp874("โปรดระวัง เนื่องจากสมาชิกระดับ 15 ขึ้นไปในกองทัพของท่านมีไม่ถึง 10 คน จะ") +
                    "2027/12/31" + cp874("สลาย"),
                cp874("เนื่องจากสมาชิกระดับ 15 ขึ้นไปในกองทัพของท่านเต็ม 10 คนแล้ว จะไม่ถูกสลายอัตโนมัติ")}));
}

// The first two rows are the ends of the calendar. Before 1899/12/30 a TDateTime is negative and
// its fraction still counts forward within the day: -2.5 is noon on 1899/12/28. So Day(1850, 6, 7)
// - 0.5 is noon on the 7th, and rounding down would wrongly give the 6th.
TEST_F(OrganMessages, DissolveNoticeWritesTheDayAsYearMonthDay) {
  const struct {
    double date;
    const char* day;
  } cases[] = {{Day(1, 1, 1), "1/1/1"},
               {Day(9999, 12, 31) + 0.999, "9999/12/31"},
               {Day(1850, 6, 7) - 0.5, "1850/6/7"},
               {Day(2000, 2, 29), "2000/2/29"}};
  for (const auto& c : cases) {
    // Clearing the lines makes entry 0 the notice for this date and keeps the size check at one.
    TalkMsgForm->ClearLines();
    Receive(TBodyBuilder(39, 16).Double(c.date));
    ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u) << c.day;
    EXPECT_NE(TalkMsgForm->List->Messages[0].Text.find(std::string(c.day) + cp874("สลาย")),
              std::string::npos)
        << c.day;
  }
}

// The finite values lie outside years 1 to 9999, whose last day is 2958465; the last of them is
// just one day too early.
TEST_F(OrganMessages, DissolveDateBeyondTheCalendarIsStoredButNotTold) {
  for (double date : {1e300, -1e9, 3e6, Day(1, 1, 1) - 1.0, std::nan("")}) {
    Receive(TBodyBuilder(39, 16).Double(date));
    // NaN is unequal even to itself, so both sides are false for it. For the other dates both
    // sides must be true, which means the value is stored exactly.
    EXPECT_EQ(OrganManage->DissolveDate == date, date == date);
  }
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
}

// The body is the sender id, the sending time as a double, and then the text, which runs to the
// end without a length.
TEST_F(OrganMessages, ArmyMailIsStoredAndTheMailIconBlinks) {
  const double sent = Day(2026, 1, 2) + 0.5;
  Receive(TBodyBuilder(39, 5).I32(77).Double(sent).Text(cp874("พรุ่งนี้รวมพล")));
  ASSERT_EQ(Px_ArmyReadMailForm->QueueCount, 1);
  EXPECT_EQ(Px_ArmyReadMailForm->Queue[0].SenderId, 77u);
  EXPECT_EQ(Px_ArmyReadMailForm->Queue[0].SentTime, sent);
  EXPECT_EQ(Px_ArmyReadMailForm->Queue[0].Text, cp874("พรุ่งนี้รวมพล"));
  EXPECT_TRUE(Px_InputBar->MailBlink);
}

// The double 1.0 is 0x3FF0000000000000 and is sent low byte first, so cutting the last byte loses
// the 3F. The bits are compared as an integer, which shows exactly which byte was zeroed. Nothing
// is left for the text, yet the mail is still queued.
TEST_F(OrganMessages, ArmyMailCutInItsDateTakesTheMissingByteAsZero) {
  const std::string body = TBodyBuilder(39, 5).I32(77).Double(1.0);
  Receive(body.substr(0, body.size() - 1));
  ASSERT_EQ(Px_ArmyReadMailForm->QueueCount, 1);
  uint64_t bits;
  std::memcpy(&bits, &Px_ArmyReadMailForm->Queue[0].SentTime, sizeof bits);
  EXPECT_EQ(bits, 0x00F0000000000000u) << "1.0 without its top byte";
  EXPECT_EQ(Px_ArmyReadMailForm->Queue[0].Text, "");
  EXPECT_TRUE(Px_InputBar->MailBlink);
}

// A refresh of the member list takes each row's presence from the cache again: rows marked 9
// before a message show whether it came.
void MarkListRows() {
  Px_ArmyList->RowOnline.fill(9);
}
// One rewritten row is enough to count as a refresh, so this works for a list with fewer than five
// members.
bool ListRefreshed() {
  return Px_ArmyList->RowOnline != std::array<uint8_t, 5>{9, 9, 9, 9, 9};
}

// Call this after the army record has arrived, as both callers do. The alliance fields must be set
// before Px_AllyListForm is shown.
void ShowArmyWindows() {
  Px_ArmyForm->Show();
  Px_ArmyCommand->Show();
  // A member's allies list opens only on an ally: the army is in alliance 9 with the Tigers.
  OrganManage->OwnArmyEntry.AllianceId = 9;
  OrganManage->ArmyList.push_back(
      std::make_unique<TArmyEntry>(TArmyEntry{.AllianceId = 9, .ArmyId = 30, .LeaderId = 77}));
  Px_AllyListForm->Show();
  Px_DonateForm->Show();
  Px_ArmyWeaponBank->Show();
  Px_ArmyList->Show();
  // This puts ArmyLayout at 1, so the leaving tests can tell a kept layout from one reset to 0.
  Px_MainStatus->SetArmyButton(true);
}

// An army of commander 10 and the members given.
std::string ArmyWith(std::vector<uint32_t> members) {
  TArmyInfoFixture army;
  army.Name = "Lions";
  // The commander goes in first, so members 11 and 12 give the ids 10, 11, 12 in that order.
  army.Entries = {TArmyMemberFixture{.Id = 10, .Name = "C"}};
  for (uint32_t id : members) army.Entries.push_back(TArmyMemberFixture{.Id = id, .Name = "M"});
  return ArmyInfoBody(army);
}

TEST_F(OrganMessages, AnotherMemberLeavingKeepsTheArmyWindowsOpen) {
  Receive(ArmyWith({11, 12}));
  ShowArmyWindows();
  Vu_ICQList->Show();
  Vu_ICQList->PageKind = 1;
  // The button is hidden by hand after the page is up, so it can be visible later only if the
  // message rebuilt the page.
  Vu_ICQList->MailButtons[1].SetVisible(false);
  MarkListRows();
  Receive(TBodyBuilder(39, 6).I32(11));
  EXPECT_EQ(OrganManage->MemberIds(), (std::vector<int32_t>{10, 12}));
  EXPECT_TRUE(ListRefreshed());
  EXPECT_TRUE(Vu_ICQList->MailButtons[1].Visible) << "the army page is rebuilt";
  EXPECT_TRUE(Px_ArmyForm->Visible && Px_ArmyCommand->Visible && Px_AllyListForm->Visible &&
              Px_DonateForm->Visible && Px_ArmyWeaponBank->Visible);
  EXPECT_EQ(Px_MainStatus->ArmyLayout, 1);
}

TEST_F(OrganMessages, ThePlayerLeavingClosesTheArmyWindows) {
  Receive(ArmyWith({uint32_t(Player->Id)}));
  ShowArmyWindows();
  Vu_ICQList->Show();  // on the friends' page: not rebuilt
  // The same trick works the other way round: the friends' page must not be rebuilt, so the button
  // has to stay hidden.
  Vu_ICQList->MailButtons[0].SetVisible(false);
  Receive(TBodyBuilder(39, 6).I32(Player->Id));
  EXPECT_EQ(OrganManage->MemberIds(), std::vector<int32_t>{10});
  EXPECT_FALSE(Vu_ICQList->MailButtons[0].Visible);
  EXPECT_EQ(Px_MainStatus->ArmyLayout, 0);
  EXPECT_FALSE(Px_ArmyForm->Visible || Px_ArmyCommand->Visible || Px_AllyListForm->Visible ||
               Px_DonateForm->Visible || Px_ArmyWeaponBank->Visible);
  EXPECT_TRUE(Px_ArmyList->Visible) << "the member list is only refreshed";
}

// The army starts without members, so the first id takes the commander's place and the second
// follows it. The id -3 shows that ids are kept signed. The member list is hidden for the first
// message and open for the second, which separates storing a member from redrawing the list.
TEST_F(OrganMessages, NewMemberShowsInTheListsThatAreOpen) {
  Cache(1, -3, "A");
  Cache(2, 4, "B");
  Vu_ICQList->Show();
  Vu_ICQList->PageKind = 1;
  Receive(TBodyBuilder(39, 8).I32(-3));
  EXPECT_TRUE(Vu_ICQList->MailButtons[1].Visible) << "the new member fills the commander's record";
  EXPECT_EQ(Px_ArmyList->RowOnline, (std::array<uint8_t, 5>{})) << "hidden, so not rebuilt";
  Px_ArmyList->Show();
  MarkListRows();
  Receive(TBodyBuilder(39, 8).I32(4));
  EXPECT_EQ(OrganManage->MemberIds(), (std::vector<int32_t>{-3, 4}));
  EXPECT_TRUE(ListRefreshed());
}

// The entry for the absent player 99 still has to be consumed, or those after it would be read
// from the wrong offset. Player 31 appears twice and the later entry wins. Its length byte says 6
// but only two letters follow, so the name becomes those two.
TEST_F(OrganMessages, ArmyLabelsReachTheLocalPlayerAndThePlayersOnTheMap) {
  Own(HumManage);
  TPlayers& other = *HumManage->EnterPlayer(31);
  // The local player, a player on the map, one who is not, and an entry
  // cut in its name: each entry is read while it starts before the last byte.
  Receive(TBodyBuilder(39, 9)
              .I32(500)
              .I32(7)
              .LText("Lions")
              .I32(99)
              .I32(8)
              .LText("Away")
              .I32(31)
              .I32(9)
              .LText("Owls")
              .I32(31)
              .I32(10)
              .U8(6)
              .Text("Ha"));
  EXPECT_EQ(Player->OrganName, "Lions");
  EXPECT_EQ(Player->OrganId, 7u);
  EXPECT_EQ(OrganManage->ArmyName, "Lions");
  EXPECT_EQ(other.OrganName, "Ha") << "the cut entry came last and takes what is there";
  EXPECT_EQ(other.OrganId, 10u);

  // A body ending one byte into an entry reads no entry from that byte.
  Receive(TBodyBuilder(39, 9).I32(31).I32(11).LText("Owls").U8(1));
  EXPECT_EQ(other.OrganName, "Owls");
  EXPECT_EQ(other.OrganId, 11u);
  // A lone byte is already the last one, so no entry starts before it and the earlier label stays.
  Receive(TBodyBuilder(39, 9).U8(0));
  EXPECT_EQ(other.OrganId, 11u);
}

// Each sub-code is sent once with the list hidden and once with it open, and only the open list
// may refresh. The id 1 in the body is not a member, and the member ids stay as they were.
TEST_F(OrganMessages, MemberTableChangesRebuildAnOpenMemberList) {
  Cache(1, 5, "A");
  Receive(TBodyBuilder(39, 8).I32(5));
  for (uint8_t sub : {23, 26, 27}) {
    Px_ArmyList->Hide();
    MarkListRows();
    Receive(TBodyBuilder(39, sub).I32(1));
    EXPECT_FALSE(ListRefreshed()) << int(sub);
    // The rows are marked after Show so that a refresh done by Show itself cannot pass for one
    // done by the message.
    Px_ArmyList->Show();
    MarkListRows();
    Receive(TBodyBuilder(39, sub).I32(1));
    EXPECT_TRUE(ListRefreshed()) << int(sub);
    EXPECT_EQ(OrganManage->MemberIds(), std::vector<int32_t>{5}) << int(sub);
  }
}

// kind is the position of the cleared field in the order WorkKind, BuildKind, FeatherKind.
struct ResourceCase {
  uint8_t sub;
  size_t kind;
};

// 39/53, 39/56 and 39/59 end a production, a building work and feather making.
TEST_F(OrganMessages, AWorksEndClearsItsKindAndPlaysTheAction) {
  for (const ResourceCase& c : {ResourceCase{53, 0}, ResourceCase{56, 1}, ResourceCase{59, 2}}) {
    // Three different non-zero values show which field was cleared: sub-code 56 has kind 1 and
    // must leave 1, 0, 3. Action goes back to 0 each round so that the 8 comes from this message.
    Player->WorkKind = 1;
    Player->BuildKind = 2;
    Player->FeatherKind = 3;
    Player->Action = 0;
    Receive(TBodyBuilder(39, c.sub));
    std::array<uint8_t, 3> left = {1, 2, 3};
    left[c.kind] = 0;
    EXPECT_EQ((std::array<uint8_t, 3>{Player->WorkKind, Player->BuildKind, Player->FeatherKind}),
              left)
        << int(c.sub);
    EXPECT_EQ(Player->Action, 8) << int(c.sub);
  }
}

// Channel 7 moves to 2 when the army ends up in no alliance, whether it has just left one (result
// 0) or had none when refused (result 1, alliance 0). A refusal while still in alliance 9 keeps
// channel 7, and another channel such as 6 is not touched.
struct AllianceLeaveCase {
  uint8_t result;
  uint32_t allianceBefore;
  uint8_t channel;
  uint8_t channelAfter;
};

// Dissolved (0), or refused (1) with the army still in its alliance or in none.
TEST_F(OrganMessages, LeavingTheAllianceMovesTheChatOffTheAllianceChannel) {
  for (const AllianceLeaveCase& c :
       {AllianceLeaveCase{0, 9, 7, 2}, AllianceLeaveCase{0, 9, 6, 6}, AllianceLeaveCase{1, 9, 7, 7},
        AllianceLeaveCase{1, 0, 7, 2}}) {
    OrganManage->OwnArmyEntry.AllianceId = c.allianceBefore;
    Px_InputBar->Channel = c.channel;
    Receive(Sub(43, 3, c.result));
    EXPECT_EQ(Px_InputBar->Channel, c.channelAfter)
        << int(c.result) << " " << int(c.channel) << " " << c.allianceBefore;
  }
}

// The result byte comes first, and the spouse id and the date follow it.
TEST_F(OrganMessages, WeddingSetsTheSpouseAndTheDate) {
  const double day = Day(2026, 2, 14);
  Receive(TBodyBuilder(45, 1).U8(0).I32(321).Double(day));
  EXPECT_EQ(Player->PartnerId, 321);
  EXPECT_EQ(Player->PartnerValue, day);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("แต่งงานสำเร็จ"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
}

// Result 6 is not a success, so the id and date behind it are ignored. In the second body one zero
// byte stands where eight are due, so the date is 0.0, but the wedding still takes effect.
TEST_F(OrganMessages, WeddingRefusedLeavesTheMarriageAloneAndACutOneHasDateZero) {
  Player->PartnerId = 9;
  Player->PartnerValue = 3.0;
  Receive(TBodyBuilder(45, 1).U8(6).I32(321).Double(1.0));
  EXPECT_EQ(Player->PartnerId, 9);
  EXPECT_EQ(Player->PartnerValue, 3.0);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  Receive(TBodyBuilder(45, 1).U8(0).I32(321).U8(0));
  EXPECT_EQ(Player->PartnerId, 321);
  EXPECT_EQ(Player->PartnerValue, 0.0);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("แต่งงานสำเร็จ"));
}

// All three fields start non-zero so that each one has to be cleared. Here the result byte comes
// after the id, unlike in the wedding message.
TEST_F(OrganMessages, DivorceClearsTheThreeMarriageFields) {
  Player->PartnerId = 9;
  Player->PartnerValue = 3.0;
  Player->PartnerState = 2;
  Receive(TBodyBuilder(45, 2).I32(9).U8(0));
  EXPECT_EQ(Player->PartnerId, 0);
  EXPECT_EQ(Player->PartnerValue, 0.0);
  EXPECT_EQ(Player->PartnerState, 0);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("หย่าสำเร็จ"));
}

// PartnerState starts at 2, so a body that ends before the kind must overwrite it with 0 and not
// leave it alone.
TEST_F(OrganMessages, MarriageFieldsAreSetTogether) {
  Player->PartnerState = 2;
  Receive(TBodyBuilder(45, 3).I32(44).Double(5.5));
  EXPECT_EQ(Player->PartnerId, 44);
  EXPECT_EQ(Player->PartnerState, 0) << "the missing kind reads as 0";
  Receive(TBodyBuilder(45, 3).I32(44).Double(5.5).U8(3));
  EXPECT_EQ(Player->PartnerId, 44);
  EXPECT_EQ(Player->PartnerValue, 5.5);
  EXPECT_EQ(Player->PartnerState, 3);
  Receive(TBodyBuilder(45, 13).U8(1));
  EXPECT_EQ(Player->PartnerState, 1);
}

// The couple list is checked between the two messages, so that one sub-code opening both windows
// would fail.
TEST_F(OrganMessages, InvitationAndCoupleWindowsOpenWithoutABody) {
  Receive(TBodyBuilder(45, 4));
  EXPECT_TRUE(Px_WeddingFriendList->Visible);
  EXPECT_FALSE(Px_CoupleList->Visible);
  Receive(TBodyBuilder(45, 5));
  EXPECT_TRUE(Px_CoupleList->Visible);
}

// The amount is signed and written as it is, even below zero. Id 99 is not in the cache, so its
// name is empty and two spaces remain in the text.
TEST_F(OrganMessages, GuestGiftNamesTheGuestFromTheWorldPlayerCache) {
  Cache(7, 1234, "สมชาย");
  Receive(TBodyBuilder(45, 9).I32(1234).I32(-50));
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("เก็บจากแขกที่มา สมชาย เงินของขวัญ -50 ตำลึง"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  Receive(TBodyBuilder(45, 9).I32(99).I32(2000000000));
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("เก็บจากแขกที่มา  เงินของขวัญ 2000000000 ตำลึง"));
}

// The wedding replies cut at every length, and a couple list whose count lies past the body:
// the windows keep what the bytes hold and nothing more.
TEST_F(OrganMessages, CutWeddingBodiesStayInsideTheWindows) {
  Cache(2100, 55, "Nok");
  const std::vector<std::string> bodies = {
      TBodyBuilder(45, 1).U8(0).I32(55).Double(46000.5),
      TBodyBuilder(45, 2).I32(55).U8(0),
      TBodyBuilder(45, 3).I32(55).Double(46000.5).U8(2),
      TBodyBuilder(45, 6).U8(3),
      TBodyBuilder(45, 9).I32(55).I32(100),
      TBodyBuilder(45, 10).I32(55).Double(46000.5).Text("see you"),
      TBodyBuilder(45, 12).I32(1000000).I32(55).I32(56).I32(57),
      TBodyBuilder(45, 13).U8(4),
  };
  // Cuts start at two bytes so that the code and sub-code are always whole and the message reaches
  // its own case.
  for (const std::string& body : bodies)
    for (size_t n = 2; n <= body.size(); ++n) {
      SCOPED_TRACE(n);
      Receive(body.substr(0, n));
      // The 45/12 body announces a million couples but holds three ids, which makes at most one
      // full pair and one cut pair.
      ASSERT_LE(Px_CoupleList->Couples.size(), 2u) << "no couple beyond the body's pairs";
      ASSERT_EQ(Px_CoupleList->CoupleLines.Lines.size(), Px_CoupleList->Couples.size());
    }
  // Only the 45/10 body brings a card text, and its longest cut comes last, so the complete text
  // must remain.
  EXPECT_EQ(Px_Invatation->Text.Text, "Nok\rsee you");
}

TEST_F(OrganMessages, InvitationCardCarriesTheSenderNameAboveTheText) {
  Cache(2100, 55, "Nok");
  Receive(TBodyBuilder(45, 10).I32(55).Double(7.25).Text("see you"));
  EXPECT_TRUE(Px_Invatation->Visible);
  EXPECT_EQ(Px_Invatation->SenderId, 55);
  EXPECT_EQ(Px_Invatation->Text.Text, "Nok\rsee you");
  EXPECT_EQ(Px_Invatation->Date, 7.25);
}

// The couple 8 and 9 added beforehand must be gone, since a new list replaces the old. Of the two
// pairs received, the one holding the player's id is dropped, and the other takes its names from
// the cache.
TEST_F(OrganMessages, CoupleListSkipsThePlayersOwnCouple) {
  Cache(1, 1, "A");
  Cache(2, 2, "B");
  Px_CoupleList->AddCouple(8, 9);
  Receive(TBodyBuilder(45, 12).I32(2).I32(Player->Id).I32(3).I32(1).I32(2));
  ASSERT_EQ(Px_CoupleList->Couples.size(), 1u);
  EXPECT_EQ(Px_CoupleList->Couples[0].FirstId, 1);
  EXPECT_EQ(Px_CoupleList->Couples[0].SecondId, 2);
  EXPECT_EQ(Px_CoupleList->Couples[0].Line, cp874("A และ B"));
}

// Three ids under a count of 2 give the couples 1-2 and 3-0. The largest count is limited by the
// body, and a negative one acts like zero. Zero also clears the list, which is why a couple is
// added again before the last message.
TEST_F(OrganMessages, CoupleListCountsNoneNegativeOrCut) {
  Px_CoupleList->AddCouple(8, 9);
  Receive(TBodyBuilder(45, 12).I32(2).I32(1).I32(2).I32(3));
  ASSERT_EQ(Px_CoupleList->Couples.size(), 2u);
  EXPECT_EQ(Px_CoupleList->Couples[0].FirstId, 1);
  EXPECT_EQ(Px_CoupleList->Couples[1].FirstId, 3);
  EXPECT_EQ(Px_CoupleList->Couples[1].SecondId, 0) << "a cut entry reads its missing id as 0";
  Receive(TBodyBuilder(45, 12).I32(0x7FFFFFFF).I32(1).I32(2));
  EXPECT_EQ(Px_CoupleList->Couples.size(), 1u) << "the list ends where the body ends";
  Receive(TBodyBuilder(45, 12).I32(-1).I32(1).I32(2));
  EXPECT_TRUE(Px_CoupleList->Couples.empty());
  Px_CoupleList->AddCouple(8, 9);
  Receive(TBodyBuilder(45, 12).I32(0));
  EXPECT_TRUE(Px_CoupleList->Couples.empty());
}

// Every row's reply cut at every length after its sub-code, with the owners present and the
// player in an army with an emblem, so that the cases read as deep as their bodies go: missing
// bytes read as zeros and nothing is read past the body (the sanitizers' build watches).
TEST_F(OrganMessages, EveryRowCutAtEveryLengthReadsOnlyItsBody) {
  // These owners go beyond the fixture's set, so that rows reaching them run in full and do not
  // stop at a null pointer.
  Own(HumManage);
  Own(Px_AskPanel);
  Own(Px_ChangeDeclareForm);
  Own(Nz_partnerInfoForm);
  Player->OrganId = 10;
  Cache(1, 10, "C");
  Cache(2, 12, "Walker");
  const std::vector<std::string> bodies = OrganReplyBodies();
  ASSERT_EQ(bodies.size(), 65u) << "one for each row of codes 39, 43 and 45";
  for (const std::string& body : bodies)
    for (size_t length = 2; length <= body.size(); ++length) {
      const std::string cut = body.substr(0, length);
      // This passes the code and the remaining bytes separately, so the body handed over starts
      // with the sub-code.
      EXPECT_NO_THROW(FConnect->Receive(uint8_t(cut[0]), cut.substr(1)))
          << int(uint8_t(body[0])) << "/" << int(uint8_t(body[1])) << " cut to " << length;
    }
  // The cuts grow, so what a row leaves behind is the effect of its whole body. The expected
  // second pair is 11 and 13.
  ASSERT_EQ(Px_CoupleList->Couples.size(), 2u) << "45/12 whole: its count lies past two pairs";
  EXPECT_EQ(Px_CoupleList->Couples[1].FirstId, 11);
  EXPECT_EQ(Px_CoupleList->Couples[1].SecondId, 13);
}

// Without any of the owners every case still reads only what is there and changes nothing else.
class OrganWithoutOwners : public DispatcherTest {};

// With 40 zero bytes behind each sub-code, ids, counts and dates all read as zero. Running all 256
// values for each code also covers sub-codes that have no case.
TEST_F(OrganWithoutOwners, EveryCaseDoesNoHarm) {
  const std::string zeros(40, '\0');
  for (uint8_t code : {39, 43, 45})
    for (int sub = 0; sub < 256; ++sub)
      EXPECT_NO_THROW(FConnect->Receive(code, std::string(1, char(sub)) + zeros))
          << int(code) << "/" << sub;
  EXPECT_EQ(SedQueue->Count(), 0);
}

}  // namespace
