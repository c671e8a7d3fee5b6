// Every army (39), alliance (43) and marriage (45) reply the client knows, sent by the scripted
// server on its socket to the client entered on its map with Walker and Angel beside it: one
// walk of the whole table in an order a server could send it, each row with what its owner
// shows or keeps afterwards, the notice it gives with its display time and the chat line it
// writes, or that it gives none. Then the sub-codes no row lists, which change nothing, and the
// demo server's army news and proposal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/time_helpers.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/ally_list_form.h"
#include "social/army_command.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/army_weapon_bank.h"
#include "social/couple_list.h"
#include "social/donate_form.h"
#include "social/invatation.h"
#include "social/organ_manage.h"
#include "social/partner_info_form.h"
#include "social/read_mail_form.h"
#include "social/wedding_friend_list.h"
#include "tests/kit/demo_script.h"
#include "tests/social/friends_fixture.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "tools/mail_log_writer.h"
#include "ui/char_msg.h"
#include "ui/gr_basic.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace organ_replies_socket_test {
namespace {
using namespace friends_fixture;
// The bodies carry RepliesOwnId wherever the client has to recognise itself. The "39/1 founded"
// reply holds no id at all, yet post 1 must then read 4501, so this constant has to equal the id
// the fixture enters the player with.
constexpr int32_t RepliesOwnId = 4501, AngelId = HeavenlyId;
// TigersId must differ from 9, the number 39/9 gives the player's own army, because 43/4 files the
// own army apart from the others. AllianceId is a plain value that 43/2 has to copy into both
// armies' entries.
constexpr uint32_t TigersId = 30, AllianceId = 70;

// Gives midnight of the day as a TDateTime, whose whole part counts days and whose fraction is the
// time of day. The check is an EXPECT because an ASSERT cannot be used in a function that returns
// a value, so a refused date marks the test failed and the run goes on.
double RepliesDay(uint16_t y, uint16_t m, uint16_t d) {
  TDateTime date = 0;
  EXPECT_TRUE(EncodeDateChecked(y, m, d, date));
  return date;
}

// One row of the table: what the test sets up first (as little as the row needs), the server's
// message, the state the owner holds once it has played, the notice with its display time and
// the chat line (empty: none), and what the player does afterwards to answer a question.
struct TOrganRow {
  // The defaults let a quiet row end after its effect. Leaving out panel and chat is itself a
  // claim, since Walk then demands that no notice shows and no chat line is added. A row with a
  // chat line but no notice has to write "" and 0 to reach that argument.
  TOrganRow(const char* n, std::function<void()> b, std::string m, std::function<bool()> e,
            std::string p = {}, uint32_t t = 0, std::string c = {}, std::function<void()> a = {})
      : name(n),
        before(std::move(b)),
        body(std::move(m)),
        effect(std::move(e)),
        panel(std::move(p)),
        ms(t),
        chat(std::move(c)),
        after(std::move(a)) {}
  const char* name;
  // May be empty, written as {} in the table, and Walk then skips it. The same holds for after.
  std::function<void()> before;
  // Starts with the code byte and the sub-code byte, followed by the fields, which is the layout
  // of the requests too: 45/4 is the two bytes 2D 04.
  std::string body;
  // Called once, straight after the message has played, so what it tests must hold by then. An
  // effect that has to wait for something later must run the frames itself, as the 45/5 row does.
  std::function<bool()> effect;
  std::string panel;
  // Compared only when panel holds a text; in the other rows it stays 0 and means nothing.
  uint32_t ms;
  std::string chat;
  std::function<void()> after;
};

// The test world for all three tests below: a client on its map, a scripted server behind server_,
// and helpers that play a message and compare what the client shows with what a row expects.
class OrganReplies : public FriendsTest {
 protected:
  // The base preparation runs first and the emblem is then added to the test folder. Its 288 bytes
  // of 0x22 differ from the 0x33 bytes that 39/32 stores for the same army, so the 39/34 row can
  // tell that the pixels were replaced from this file.
  void Prepare() override {
    FriendsTest::Prepare();
    // The forced emblem of sample 1 (39/34).
    folder_.Write("user/sample01.ens", std::string(288, '\x22'));
  }
  // Walk compares this count before and after a message, which also catches a line written when
  // none is expected.
  static size_t ChatCount() { return TalkMsgForm->List->Messages.size(); }
  // A question on the ask panel, answered by Cancel as the player clicks it once the panel has
  // laid out its buttons.
  void Refuse(const std::string& answer) {
    // A failed ASSERT leaves Refuse alone; Walk then goes on with the next row while the question
    // may still be open, so later failures can follow from this one.
    ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->CancelButton->Visible; }));
    // Taken before the click so that the search below starts behind the requests already received.
    // An equal request sent by an earlier row can therefore not pass for this answer.
    const size_t before = server_->Received().size();
    ClickOn(*Px_AskPanel->CancelButton);
    EXPECT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
    // The answer travels over the socket, so frames keep running until it has arrived. Each try
    // fetches the received list anew, as the earlier copy does not grow.
    EXPECT_TRUE(FramesUntil([&] {
      const std::vector<std::string> got = server_->Received();
      return std::find(got.begin() + std::ptrdiff_t(before), got.end(), answer) != got.end();
    })) << "the refusal reaches the server";
  }
  // Both texts go through Squeezed, so the way the panel breaks its lines does not decide the
  // comparison.
  static bool Asked(const std::string& question) {
    return Px_AskPanel->Visible && Squeezed(ShownText(*Px_AskPanel)) == Squeezed(question);
  }
  // Plays the rows in order on one client without any reset between them, so each row starts from
  // what the earlier ones left. A failed EXPECT lets the walk continue; the one ASSERT here ends
  // it and leaves the remaining rows unplayed.
  void Walk(const std::vector<TOrganRow>& rows) {
    for (const TOrganRow& row : rows) {
      SCOPED_TRACE(row.name);
      // The setup comes ahead of ClearPanel and the chat count, so a notice or a chat line it
      // causes is not charged to the message under test.
      if (row.before) row.before();
      ClearPanel();
      // Must be read before Play, as it is the base for both chat checks.
      const size_t chat = ChatCount();
      Play(row.body);
      EXPECT_TRUE(row.effect()) << "the owner's state";
      // An empty text asserts that the panel stays hidden. This works because ClearPanel ran just
      // before the message, so a visible panel can only come from this row.
      if (row.panel.empty()) {
        EXPECT_FALSE(Px_MsgPanel->Visible) << Panel();
      } else {
        EXPECT_TRUE(Px_MsgPanel->Visible);
        EXPECT_EQ(Squeezed(Panel()), Squeezed(row.panel));
        EXPECT_EQ(Px_MsgPanel->DisplayTime, row.ms);
      }
      const std::vector<TPx_CharMsg::TMessage>& lines = TalkMsgForm->List->Messages;
      if (row.chat.empty()) {
        EXPECT_EQ(ChatCount(), chat) << "no chat line";
      } else {
        // Exactly one line must have been added. It is an ASSERT because lines.back() below needs
        // a list that is not empty and would otherwise test an older line.
        ASSERT_EQ(ChatCount(), chat + 1);
        EXPECT_NE(lines.back().Text.find(row.chat), std::string::npos) << lines.back().Text;
        EXPECT_EQ(lines.back().Channel, 0);
      }
      // Runs after all checks, so that closing a window or answering a question cannot disturb
      // what they look at. It also clears the way for the next row.
      if (row.after) row.after();
    }
  }
};

// Looks at the first QueueCount entries only; whatever the array holds beyond them does not count
// as queued mail.
bool Queued(const TPx_ReadMailForm& reader, const std::string& text) {
  for (int32_t k = 0; k < reader.QueueCount; ++k)
    if (reader.Queue[size_t(k)].Text == text) return true;
  return false;
}

// Gives null for an id that is not in the army, and the rows use that as a plain yes or no. Rows
// such as 39/23 follow the pointer directly, which relies on 39/8 having put Walker back after
// 39/6 took him out.
const TArmyMember* Member(int32_t id) {
  return OrganManage->FindMember(uint32_t(id));
}

// Builds a whole 39/2 record with the player and Walker as its two members. A dissolve value of
// 0.0 stands for no date, so the same helper serves the row that sets the date and the row that
// clears it.
std::string Lions(double dissolve) {
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Entries = {TArmyMemberFixture{.Id = uint32_t(RepliesOwnId), .Name = "Me"},
                  TArmyMemberFixture{.Id = uint32_t(WalkerId), .Name = "Walker"}};
  army.DissolveDate = dissolve;
  return ArmyInfoBody(army);
}

// The warning that too few members have reached level 15, up to the point where the date follows.
// It is kept as UTF-8 and passed through cp874 at each use, since the client's texts are in that
// code page. The expected line is this text, then a date such as 2027/1/15, written without
// leading zeros, then the closing word.
const char* const DissolveWarning = "โปรดระวัง เนื่องจากสมาชิกระดับ 15 ขึ้นไปในกองทัพของท่านมีไม่ถึง 10 คน จะ";

TEST_F(OrganReplies, EveryRowReachesItsOwnerWithItsTextsAndTimes) {
  // The added 0.5 puts the wedding at noon, so the rows that compare it also show that the time of
  // day survives the message and is not cut down to the date.
  const double dissolve = RepliesDay(2027, 1, 15), wedding = RepliesDay(2027, 2, 14) + 0.5;
  // True only with all five windows open. Its negation would already hold with one of them closed,
  // which is why the "39/6 the player" row tests each window by itself instead.
  const auto armyWindowsShown = [] {
    return Px_ArmyForm->Visible && Px_ArmyCommand->Visible && Px_AllyListForm->Visible &&
           Px_DonateForm->Visible && Px_ArmyWeaponBank->Visible;
  };
  // Opens whichever of the five is still closed and leaves the open ones alone. Both 39/6 rows
  // start from here: when another member leaves the windows must stay, and when the player leaves
  // they must all close.
  const auto showArmyWindows = [] {
    for (TPx_GrBasic* form : std::initializer_list<TPx_GrBasic*>{
             Px_ArmyForm, Px_ArmyCommand, Px_AllyListForm, Px_DonateForm, Px_ArmyWeaponBank})
      if (!form->Visible) form->Show();
  };
  // Makes the after step of a question row, holding its own copy of the answer because the step
  // runs long after this call has returned. The answer's sub-code need not be the question's:
  // 39/18 is refused with 39/14 and 39/19 with 39/13, both ending in 2, while the refusal of 45/7
  // is a 45/3 ending in 1.
  const auto refuse = [this](std::string answer) { return [this, answer] { Refuse(answer); }; };
  // The order is part of the test. Walker leaves with 39/6, returns with 39/8, gets post 2 from
  // 39/12, loses it with 39/13 and takes post 1 with 39/14. The alliance rows need the army list
  // from 43/4, and the second 39/6 stands late because it takes the player out of the army that
  // the earlier rows use. Put a new row where its state already holds, or give it a setup of its
  // own.
  const std::vector<TOrganRow> rows = {
      {"39/1 refused",
       {},
       TBodyBuilder(39, 1).U8(4),
       [] { return OrganManage->PostIds[1] == 0; },
       cp874("กองทัพเต็มแล้วจึงล้มเหลว"),
       6000},
      {"39/1 founded",
       {},
       TBodyBuilder(39, 1).U8(0),
       [] {
         // The refused row before it left post 1 at 0, so the player's id can only have been
         // entered by this reply.
         return OrganManage->PostIds[1] == uint32_t(RepliesOwnId) &&
                OrganManage->ArmyMemberCount == 4 && Px_ArmyForm->Visible;
       }},
      {"39/2 with a dissolve date and the friend list open",
       [this] {
         // The friend list has to be open and in its narrow layout first; the row then shows that
         // the army record itself switches WideLayout from 0 to 1.
         OpenFriendList();
         EXPECT_EQ(Vu_ICQList->WideLayout, 0);
         // Army mail kept unread from an earlier session, which the record queues again.
         ForceDirectories(Px_ArmyReadMailForm->LogFolder());
         // The file is written before the message because the army record is what makes the reader
         // load it. "Kept for later" must turn up in the queue although 39/2 carries no mail.
         EXPECT_TRUE(WriteWholeFile(Px_ArmyReadMailForm->UnreadPath(),
                                    MailLogFile({{uint32_t(WalkerId), "Kept for later", 2.0}})));
       },
       Lions(dissolve),
       [] {
         // The record reaches several owners at once, so the manager, the input bar, the army
         // window, the friend list and the mail reader are each asked. MemberCount is 2 because
         // Lions lists two members.
         return OrganManage->ArmyName == "Lions" && Member(WalkerId) && Px_InputBar->Extended &&
                Px_ArmyForm->MemberCount == 2 && Vu_ICQList->WideLayout == 1 &&
                Queued(*Px_ArmyReadMailForm, "Kept for later");
       },
       "", 0, cp874(DissolveWarning) + "2027/1/15" + cp874("สลาย")},
      {"39/2 without a date", {}, Lions(0.0), [] { return OrganManage->DissolveDate == 0.0; }},
      {"39/3",
       {},
       TBodyBuilder(39, 3).I32(WalkerId),
       [] { return Asked(cp874("เชิญท่านเข้าร่วมกองทัพของข้าเถอะ")); },
       "",
       0,
       "",
       refuse(TBodyBuilder(39, 3).I32(WalkerId).U8(2))},
      {"39/4",
       {},
       TBodyBuilder(39, 4).I32(WalkerId).U8(1),
       [] { return true; },
       "Walker" + cp874("ตกลงเข้าร่วมกองทัพ"),
       1200},
      {"39/5",
       {},
       TBodyBuilder(39, 5).I32(WalkerId).Double(dissolve).Text("Drill at dawn"),
       [] {
         // New mail goes to the end of the queue. "Kept for later" has been waiting since 39/2, so
         // the message is looked for at QueueCount - 1 and not at the front.
         const TPx_ReadMailForm& r = *Px_ArmyReadMailForm;
         return r.QueueCount >= 1 && r.Queue[size_t(r.QueueCount - 1)].Text == "Drill at dawn" &&
                r.Queue[size_t(r.QueueCount - 1)].SenderId == uint32_t(WalkerId) &&
                Px_InputBar->MailBlink;
       }},
      {"39/6 another member", showArmyWindows, TBodyBuilder(39, 6).I32(WalkerId),
       [&] { return !Member(WalkerId) && armyWindowsShown(); },
       cp874("ผู้เล่น ") + "Walker" + cp874("ออกจากรายชื่อสมาชิกกลุ่ม"), 2000},
      {"39/7 another member",
       {},
       TBodyBuilder(39, 7).U8(0).I32(WalkerId),
       [] { return OrganManage->PostIds[1] == uint32_t(RepliesOwnId); },
       cp874("ฝ่ายตรงข้ามออกจากกองทัพ"),
       1200},
      {"39/8",
       {},
       TBodyBuilder(39, 8).I32(WalkerId),
       [] { return Member(WalkerId) && Member(WalkerId)->Name == "Walker"; }},
      {"39/9",
       {},
       TBodyBuilder(39, 9)
           .I32(RepliesOwnId)
           .I32(9)
           .LText("Lions")
           .I32(WalkerId)
           .I32(9)
           .LText("Lions"),
       [] { return Player->OrganId == 9 && HumManage->OnMap(WalkerId)->OrganName == "Lions"; }},
      {"39/10 refused",
       {},
       TBodyBuilder(39, 10).U8(3),
       [] { return Px_ArmyForm->Visible; },
       cp874("ไม่ใช่แม่ทัพ"),
       1200},
      {"39/11",
       {},
       TBodyBuilder(39, 11).Text("Hold the bridge"),
       [] { return Px_ArmyForm->DeclarationMemo.Text == "Hold the bridge"; }},
      {"39/12",
       {},
       TBodyBuilder(39, 12).I32(WalkerId),
       [] { return OrganManage->PostIds[2] == uint32_t(WalkerId); }},
      {"39/13",
       {},
       TBodyBuilder(39, 13).I32(WalkerId),
       [] { return OrganManage->PostIds[2] == 0 && Member(WalkerId); }},
      {"39/14",
       {},
       TBodyBuilder(39, 14).U8(2).I32(WalkerId),
       [] {
         // The new leader takes post 1 from the player, who must remain a member. The leader's id
         // is kept a second time in the Player object, and both copies have to change together.
         return OrganManage->PostIds[1] == uint32_t(WalkerId) && Member(RepliesOwnId) &&
                Player->ArmyLeaderId == uint32_t(WalkerId);
       }},
      {"39/15", {}, TBodyBuilder(39, 15).U8(3), [] { return true; }, cp874("ไม่มีกองทัพนี้"), 1200},
      {"39/16 a date",
       {},
       TBodyBuilder(39, 16).Double(dissolve),
       [=] {
         // The date lives in the manager and in the army window. The row before 39/3 set it to
         // 0.0, so equality here shows that this message brought it back to both.
         return OrganManage->DissolveDate == dissolve && Px_ArmyForm->DissolveDate == dissolve;
       },
       "",
       0,
       cp874(DissolveWarning) + "2027/1/15" + cp874("สลาย")},
      {"39/16 no date",
       {},
       TBodyBuilder(39, 16).Double(0.0),
       [] { return OrganManage->DissolveDate == 0.0 && Px_ArmyForm->DissolveDate == 0.0; },
       "",
       0,
       cp874("เนื่องจากสมาชิกระดับ 15 ขึ้นไปในกองทัพของท่านเต็ม 10 คนแล้ว จะไม่ถูกสลายอัตโนมัติ")},
      {"39/17",
       {},
       TBodyBuilder(39, 17),
       [] {
         // Checks the opening line of the standard rules only, up to the carriage return that ends
         // a line in the memo. The message has no fields, so the text comes from the client.
         return Px_ArmyForm->DeclarationMemo.Text.starts_with(cp874("ท่านแม่ทัพทั้งหลาย, รูปแบบของกฏ") +
                                                              "\r");
       }},
      {"39/18",
       {},
       TBodyBuilder(39, 18).I32(WalkerId),
       [] { return Asked("Walker" + cp874("เชิญท่านเป็นรองแม่ทัพ?")); },
       "",
       0,
       "",
       refuse(TBodyBuilder(39, 14).I32(WalkerId).U8(2))},
      {"39/19",
       {},
       TBodyBuilder(39, 19).I32(WalkerId),
       [] { return Asked("Walker" + cp874("เชิญท่านเป็นแม่ทัพ?")); },
       "",
       0,
       "",
       refuse(TBodyBuilder(39, 13).I32(WalkerId).U8(2))},
      {"39/20",
       {},
       TBodyBuilder(39, 20),
       [] { return true; },
       cp874("ตู้ Mail ของกลุ่มเต็มแล้ว!!"),
       1200},
      {"39/21",
       {},
       TBodyBuilder(39, 21).U8(3).I32(77),
       [] { return OrganManage->Resources[3] == 77; }},
      {"39/22", {}, TBodyBuilder(39, 22).U8(1), [] { return true; }, cp874("บริจาคล้มเหลว"), 1200},
      {"39/23",
       {},
       TBodyBuilder(39, 23).I32(WalkerId).U8(1).I32(900),
       [] { return Member(WalkerId)->Merit == 900; }},
      {"39/24",
       {},
       TBodyBuilder(39, 24).U8(1).I32(RepliesOwnId).U8(1),
       [] { return Member(RepliesOwnId)->Rights[1] == 1; },
       cp874("ท่านมีอำนาจบริหารกองทัพแล้ว"),
       5000},
      {"39/25",
       {},
       TBodyBuilder(39, 25).U8(2).I32(WalkerId),
       [] { return true; },
       "Walker" + cp874(" ตกลงรับตำแหน่งแม่ทัพ"),
       1500},
      {"39/26", {}, TBodyBuilder(39, 26).U8(2).I32(5), [] { return OrganManage->Weapons[2] == 5; }},
      {"39/27", {}, TBodyBuilder(39, 27).U8(4).I32(6), [] { return OrganManage->Store[4] == 6; }},
      {"39/28",
       {},
       TBodyBuilder(39, 28).U8(1),
       [] { return OrganManage->AllianceSwitchOff == 1; },
       cp874("สวิทช์พันธมิตร ปิดแล้ว"),
       4000},
      {"39/29",
       {},
       TBodyBuilder(39, 29).U8(5),
       [] { return true; },
       cp874("ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถก่อตั้งกองทัพ"),
       2000},
      {"39/30",
       {},
       TBodyBuilder(39, 30).U8(2).Text(std::string(288, '\x11')),
       [] { return Player->Emblem >= 0 && Player->Emblem == OrganManage->IndexOfEmblem(9); },
       cp874("ปรับปรุงตราของกลุ่มนี้"),
       3000},
      {"39/31",
       {},
       TBodyBuilder(39, 31).U32(9).U8(2).U32(TigersId).U8(1),
       [] { return OrganManage->IndexOfEmblem(TigersId) >= 0; }},
      {"39/32",
       {},
       TBodyBuilder(39, 32).U32(TigersId).U8(1).Text(std::string(288, '\x33')),
       [] { return OrganManage->FindEmblem(TigersId)->Pixels[0] == 0x33; }},
      {"39/33",
       {},
       TBodyBuilder(39, 33).Text("Lions of the North"),
       [] { return OrganManage->ArmyName == "Lions of the North"; }},
      {"39/34",
       {},
       TBodyBuilder(39, 34).U32(TigersId).U8(1),
       [] { return OrganManage->FindEmblem(TigersId)->Pixels[0] == 0x22; },
       cp874("ตรากลุ่มถูกบังคับให้เปลี่ยน"),
       3000},
      {"39/50",
       {},
       TBodyBuilder(39, 50).U8(2).I32(40),
       [] { return Player->WorkKind == 2 && Player->WorkRecords[2].Points == 40; }},
      {"39/51",
       {},
       TBodyBuilder(39, 51).U8(1).I32(41).U16(3),
       [] {
         // The body carries 1, 41 and 3, which must land in the kind, the points and the level of
         // record 1. The duration is not among them, so the client supplies 600000 itself.
         return Player->WorkKind == 1 && Player->WorkRecords[1].Points == 41 &&
                Player->WorkRecords[1].Level == 3 && Player->WorkDuration == 600000;
       }},
      {"39/53", {}, TBodyBuilder(39, 53), [] { return Player->WorkKind == 0; }},
      {"39/54",
       {},
       TBodyBuilder(39, 54).U8(1).I32(42),
       [] { return Player->BuildKind == 1 && Player->BuildRecords[1].Points == 42; }},
      {"39/55",
       {},
       TBodyBuilder(39, 55).U8(2).I32(43).U8(5).U16(7),
       [] {
         // Building has its own kind and records but shares WorkDuration with the work rows. Here
         // it must change to 10800000, again a value that the body does not carry.
         return Player->BuildKind == 2 && Player->BuildRecords[2].Points == 43 &&
                Player->WorkDuration == 10800000;
       }},
      {"39/56", {}, TBodyBuilder(39, 56), [] { return Player->BuildKind == 0; }},
      {"39/57",
       {},
       TBodyBuilder(39, 57).I32(44),
       [] { return Player->FeatherRecord.Points == 44; }},
      {"39/58",
       {},
       TBodyBuilder(39, 58).I32(45).U8(1).U16(9),
       [] { return Player->FeatherKind == 1 && Player->WorkDuration == 3600000; }},
      {"39/59", {}, TBodyBuilder(39, 59), [] { return Player->FeatherKind == 0; }},
      {"43/4",
       {},
       ArmyListBody({{.ArmyId = 9, .LeaderId = uint32_t(WalkerId), .Name = "Lions"},
                     {.ArmyId = TigersId, .LeaderId = uint32_t(AngelId), .Name = "Tigers"}}),
       [] {
         // Two armies are sent and one is left in ArmyList: number 9 is the player's own since
         // 39/9 and goes to OwnArmyEntry. The entries name their leaders by id, so "Angel" has to
         // be found from AngelId.
         return OrganManage->OwnArmyEntry.ArmyId == 9 && OrganManage->ArmyList.size() == 1 &&
                OrganManage->FindArmyEntry(TigersId)->LeaderName == "Angel";
       }},
      {"43/1",
       {},
       TBodyBuilder(43, 1).U32(TigersId),
       [] { return Asked(cp874("ท่านยินยอมเป็น") + "Tigers" + cp874("ร่วมเป็นพันธมิตร")); },
       "",
       0,
       "",
       refuse(TBodyBuilder(43, 2).U32(TigersId).U8(2))},
      {"43/2",
       {},
       TBodyBuilder(43, 2).U8(1).U32(TigersId).U32(AllianceId),
       [] {
         // The reply names one army and one alliance, yet both sides are updated: the Tigers'
         // entry and the player's own must each read 70.
         return OrganManage->OwnArmyEntry.AllianceId == AllianceId &&
                OrganManage->FindArmyEntry(TigersId)->AllianceId == AllianceId;
       },
       "Tigers Angel " + cp874("ตกลงพันธมิตร"),
       6000},
      {"39/6 the player", showArmyWindows, TBodyBuilder(39, 6).I32(RepliesOwnId),
       [] {
         // With the player's own id the message closes everything that the same message left open
         // for Walker. The army list outlives this, since the 43/5 row still finds the Tigers in
         // it.
         return !Member(RepliesOwnId) && !Px_ArmyForm->Visible && !Px_ArmyCommand->Visible &&
                !Px_AllyListForm->Visible && !Px_DonateForm->Visible && !Px_ArmyWeaponBank->Visible;
       },
       cp874("ผู้เล่น ") + "Me" + cp874("ออกจากรายชื่อสมาชิกกลุ่ม"), 2000},
      {"43/5",
       {},
       TBodyBuilder(43, 5).U32(TigersId),
       [] { return OrganManage->FindArmyEntry(TigersId)->AllianceId == 0; }},
      {"43/3 on the alliance channel", [] { Px_InputBar->SetChannel(7); },
       TBodyBuilder(43, 3).U8(0),
       [] { return OrganManage->OwnArmyEntry.AllianceId == 0 && Px_InputBar->Channel == 2; },
       cp874("สลายพันธมิตร"), 5000},
      {"43/6",
       {},
       TBodyBuilder(43, 6).U8(2),
       [] { return true; },
       cp874("ในช่วงเวลาสงครามโจมตีเมืองไม่สามารถตอบรับเป็นพันธมิตรกับผู้อื่น"),
       2000},
      {"45/1 married",
       {},
       TBodyBuilder(45, 1).U8(0).I32(WalkerId).Double(wedding),
       [=] { return Player->PartnerId == WalkerId && Player->PartnerValue == wedding; },
       cp874("แต่งงานสำเร็จ"),
       2000},
      {"45/13", {}, TBodyBuilder(45, 13).U8(4), [] { return Player->PartnerState == 4; }},
      {"45/1 result 6",
       {},
       TBodyBuilder(45, 1).U8(6).I32(AngelId).Double(1.0),
       [=] {
         // Any result but success must change nothing. The body offers Angel and the date 1.0, but
         // Walker and the wedding date from "45/1 married" and the 4 from 45/13 all have to
         // remain, without a notice.
         return Player->PartnerId == WalkerId && Player->PartnerValue == wedding &&
                Player->PartnerState == 4;
       }},
      {"45/2 divorced",
       {},
       TBodyBuilder(45, 2).I32(WalkerId).U8(0),
       [] {
         // The state was 4 before this row, so the 0 shows that a divorce resets it together with
         // the partner and the date.
         return Player->PartnerId == 0 && Player->PartnerValue == 0.0 && Player->PartnerState == 0;
       },
       cp874("หย่าสำเร็จ"),
       2000},
      {"45/3",
       {},
       TBodyBuilder(45, 3).I32(WalkerId).Double(wedding).U8(2),
       [=] {
         // Restores the marriage that the divorce has just ended, this time without a notice,
         // unlike 45/1. The state comes from the last byte, 2.
         return Player->PartnerId == WalkerId && Player->PartnerValue == wedding &&
                Player->PartnerState == 2;
       }},
      {"45/4",
       {},
       TBodyBuilder(45, 4),
       [] { return Px_WeddingFriendList->Visible; },
       "",
       0,
       "",
       [this] {
         // Closes the list again so that it does not stay open over the windows of the following
         // rows.
         ClickOn(Px_WeddingFriendList->CancelButton);
         EXPECT_FALSE(Px_WeddingFriendList->Visible);
       }},
      {"45/5",
       {},
       TBodyBuilder(45, 5),
       [this] {
         // The list asks the server for the couples as it opens.
         return Px_CoupleList->Visible && FramesUntil([this] {
                  const std::vector<std::string> got = server_->Received();
                  // The bytes are code 45 and sub-code 4. The search covers everything received so
                  // far, so it would lose its meaning if an earlier row made the client send the
                  // same request.
                  return std::find(got.begin(), got.end(), std::string("\x2D\x04", 2)) != got.end();
                });
       }},
      {"45/12",
       {},
       TBodyBuilder(45, 12).I32(2).I32(RepliesOwnId).I32(WalkerId).I32(WalkerId).I32(AngelId),
       [] {
         // The body announces two couples, the player with Walker and Walker with Angel. The one
         // with the player in it is left out, so a single couple remains.
         return Px_CoupleList->Couples.size() == 1 &&
                Px_CoupleList->Couples[0].FirstId == WalkerId &&
                Px_CoupleList->Couples[0].SecondId == AngelId;
       },
       "",
       0,
       "",
       [this] { ClickOn(Px_CoupleList->CloseBottomButton); }},
      {"45/6",
       {},
       TBodyBuilder(45, 6).U8(2),
       [] { return true; },
       cp874("ฝ่ายตรงข้ามแต่งงานสำเร็จแล้ว"),
       2000},
      {"45/7",
       {},
       TBodyBuilder(45, 7).I32(WalkerId).U16(0),
       [] { return Player->ProposerId == WalkerId && Px_AskPanel->Visible; },
       "",
       0,
       "",
       refuse(TBodyBuilder(45, 3).I32(WalkerId).U8(1))},
      {"45/8",
       {},
       TBodyBuilder(45, 8).U8(2),
       [] { return true; },
       cp874("ฝ่ายตรงข้าม ไม่ยินยอมเป็นสามีภรรยากับท่าน "),
       2000},
      {"45/9",
       {},
       TBodyBuilder(45, 9).I32(AngelId).I32(500),
       [] { return true; },
       cp874("เก็บจากแขกที่มา ") + "Angel" + cp874(" เงินของขวัญ ") + "500" + cp874(" ตำลึง"),
       2000},
      {"45/10",
       {},
       TBodyBuilder(45, 10).I32(WalkerId).Double(wedding).Text("Come!"),
       [] { return Px_Invatation->Visible && Px_Invatation->Text.Text == "Walker\rCome!"; },
       "",
       0,
       "",
       [this] { ClickOn(Px_Invatation->CloseBottomButton); }},
      {"45/11",
       {},
       TBodyBuilder(45, 11).I32(WalkerId).I32(AngelId),
       [] { return true; },
       "",
       0,
       "Walker" + cp874(" กับ ") + "Angel" + cp874(" ได้แต่งงานเป็นสามีภรรยาแล้ว!")},
      {"45/14",
       {},
       TBodyBuilder(45, 14).I32(WalkerId),
       [] { return HumManage->OnMap(WalkerId)->RingLight != nullptr; }},
      {"45/15",
       {},
       TBodyBuilder(45, 15).I32(WalkerId).I32(AngelId),
       [] { return true; },
       "",
       0,
       "Walker" + cp874(" กับ ") + "Angel" + cp874(" กำลังจะก้าวเดินบนพรมแดงเข้าสู่หอพิธี")},
      {"45/16",
       {},
       TBodyBuilder(45, 16).U32(WalkerId).LText("Walker").U8(30).U8(2).U8(1).U8(3).U32(1).U32(2),
       [] {
         // Look2 is the last field of the body, so the value 2 shows that every field before it
         // was read at its right length.
         return Nz_partnerInfoForm->Figure->Name == "Walker" && Nz_partnerInfoForm->Look2 == 2;
       }},
  };
  Walk(rows);
}

// What the unlisted sub-codes could change: the army, the marriage, the lists, the windows.
struct TOrganState {
  // A snapshot compared as a whole by the defaulted ==, member by member. A field added here is
  // compared at once, but it must also be filled at the same position in OrganStateNow.
  std::string ArmyName;
  std::vector<int32_t> Members;
  std::array<uint32_t, 5> Posts;
  double Dissolve;
  int32_t Partner;
  uint8_t Anniversary;
  // Counts stand in for the contents, so a line or couple that was added or removed is noticed,
  // but not one that was replaced.
  size_t Couples, Chat;
  std::vector<bool> Shown;
  bool operator==(const TOrganState&) const = default;
};
// Copies the values out, so a snapshot does not follow later changes. The windows are read in a
// fixed order and a position in Shown means the same window in both snapshots. The returned values
// must keep the order of the struct's members.
TOrganState OrganStateNow() {
  std::vector<bool> shown;
  for (const TPx_GrBasic* w : std::initializer_list<const TPx_GrBasic*>{
           Px_ArmyForm, Px_ArmyList, Px_ArmyCommand, Px_AllyListForm, Px_DonateForm,
           Px_ArmyWeaponBank, Px_WeddingFriendList, Px_CoupleList, Px_Invatation,
           Nz_partnerInfoForm, Px_AskPanel, Px_MsgPanel, Px_ArmyReadMailForm})
    shown.push_back(w->Visible);
  return {OrganManage->ArmyName,
          OrganManage->MemberIds(),
          OrganManage->PostIds,
          OrganManage->DissolveDate,
          Player->PartnerId,
          Player->PartnerState,
          Px_CoupleList->Couples.size(),
          TalkMsgForm->List->Messages.size(),
          shown};
}

// The player joins an army first so that there is a name, members and posts which a misread
// message could damage.
TEST_F(OrganReplies, SubCodesNoRowListsChangeNothing) {
  JoinLions();
  // A failed ASSERT inside JoinLions returns from that helper alone, so the test has to stop here
  // itself.
  if (HasFatalFailure()) return;
  ClearPanel();
  // Follows ClearPanel because the notice panel is one of the windows recorded; a notice closing
  // later would otherwise look like a change.
  const TOrganState before = OrganStateNow();
  const size_t sent = server_->Received().size();
  std::vector<std::pair<uint8_t, int>> unlisted;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int sub = 0; sub < 256; ++sub) {
    // These ranges are the gaps of the table above: 213 sub-codes for 39, then 250 for 43 and 240
    // for 45, 703 messages in all. A row added to the table for one of them needs its number taken
    // out here.
    if (sub == 0 || (sub >= 35 && sub <= 49) || sub == 52 || sub >= 60)
      unlisted.push_back({39, sub});
    if (sub == 0 || sub >= 7) unlisted.push_back({43, sub});
    if (sub == 0 || sub >= 17) unlisted.push_back({45, sub});
  }
  // Bodies that would carry a result, an id and a date in the listed rows' places.
  for (const auto& [code, sub] : unlisted)
    server_->Reply(TBodyBuilder(code, uint8_t(sub)).U8(0).I32(WalkerId).Double(46000.5).U8(1));
  // Goes out last on the same socket, so it arrives behind all the replies queued above.
  Play(TBodyBuilder(11, 9));
  Idle();
  // A failure says that something differs but not which field; the snapshots have to be compared
  // in a debugger or printed to find out.
  EXPECT_TRUE(OrganStateNow() == before);
  const std::vector<std::string> after = server_->Received();
  // Starts at the first request made after the snapshot, so those of joining are not counted.
  // Requests of other codes are allowed, and an empty one counts as code 0.
  for (size_t k = sent; k < after.size(); ++k) {
    const uint8_t code = after[k].empty() ? 0 : uint8_t(after[k][0]);
    EXPECT_TRUE(code != 39 && code != 43 && code != 45) << "request " << int(code);
  }
}

// The demo's block: what the demo server sends for the chat lines "armynews", "marry" and
// "divorce", played to a world where its Walker (3001) and Stander (3002) stand; the answer OK
// gives to the proposal is the request the block listens for.
TEST_F(OrganReplies, TheDemoServersArmyNewsAndProposalShow) {
  // These ids belong to the demo script and not to the fixture, so the two characters are brought
  // in by messages of their own. They stand 40 apart in X and share the same Y.
  for (const auto& [id, name] : {std::pair{3001, "Walker"}, std::pair{3002, "Stander"}}) {
    TLookMessage other;
    other.Id = id;
    other.MapNo = 1;
    other.X = id == 3001 ? 430 : 470;
    other.Y = 340;
    other.Name = name;
    server_->Reply(OtherEnterMessage(other));
  }
  // Both must be on the map before the block plays, because the notices name Stander by id and the
  // ring light check below follows OnMap(3001) directly. An index of 0 means that the id is
  // absent.
  ASSERT_TRUE(
      Settled([] { return HumManage->IndexOfId(3001) != 0 && HumManage->IndexOfId(3002) != 0; }));
  // The marker lines must match the script's text to the letter; they decide which part of it is
  // taken.
  const std::string first = "# ---- The army's news and Walker's proposal (begin)",
                    last = "# ---- The army's news and Walker's proposal (end)";
  // The first call gives the bodies the server sends, the second, with "on", those it waits for.
  // The counts are asserted because the test goes on to use fixed positions, up to replies[7] and
  // awaited[2].
  const std::vector<std::string> replies = DemoScriptBodies(first, last),
                                 awaited = DemoScriptBodies(first, last, "on");
  ASSERT_EQ(replies.size(), 8u);
  ASSERT_EQ(awaited.size(), 4u);
  const size_t chat = ChatCount();
  Play(replies[0]);
  ASSERT_EQ(ChatCount(), chat + 1);
  EXPECT_NE(TalkMsgForm->List->Messages.back().Text.find(cp874(DissolveWarning) + "2027/3/31"),
            std::string::npos);
  Play(replies[1]);
  const TPx_ReadMailForm& reader = *Px_ArmyReadMailForm;
  // An empty queue would make the index below -1, so this check has to be fatal.
  ASSERT_GE(reader.QueueCount, 1);
  EXPECT_EQ(reader.Queue[size_t(reader.QueueCount - 1)].Text, "Muster at the inn at dusk!");
  EXPECT_TRUE(Px_InputBar->MailBlink);
  ClearPanel();
  Play(replies[2]);
  EXPECT_EQ(Squeezed(Panel()), Squeezed("Stander" + cp874(" ตกลงรับตำแหน่งรองแม่ทัพ")));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u);
  Play(replies[3]);
  ASSERT_TRUE(Px_AskPanel->Visible) << "Walker's proposal";
  // The buttons appear only once the panel has laid itself out, some frames after the question
  // shows.
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->OkButton->Visible; }));
  ClickOn(*Px_AskPanel->OkButton);
  const std::vector<std::string> answers = SentOf({45}, 1);
  ASSERT_EQ(answers.size(), 1u);
  // Compares the client's real answer with the body in the script, byte for byte. If they
  // differed, the demo server would go on waiting and the marriage would not follow.
  EXPECT_EQ(answers[0], awaited[2]) << "the answer the block waits for";
  // The test plays the marriage by hand at the point where the script would send it, after the OK.
  Play(replies[4]);
  EXPECT_EQ(Player->PartnerId, 3001);
  EXPECT_EQ(Panel(), cp874("แต่งงานสำเร็จ"));
  Play(replies[5]);
  EXPECT_NE(HumManage->OnMap(3001)->RingLight, nullptr);
  Play(replies[6]);
  EXPECT_EQ(Squeezed(Panel()), Squeezed(cp874("เก็บจากแขกที่มา ") + "Stander" + cp874(" เงินของขวัญ ") +
                                        "200" + cp874(" ตำลึง")));
  Play(replies[7]);
  EXPECT_EQ(Player->PartnerId, 0);
  EXPECT_EQ(Panel(), cp874("หย่าสำเร็จ"));
}

}  // namespace
}  // namespace organ_replies_socket_test
