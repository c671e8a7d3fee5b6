// The game-master notices of messages 16 and 199 as the dispatcher hands them on: the chat lines
// the players see, the lines of the game-master window's memos, the look-up that shows that
// window, and bodies cut short or lying about their counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/startup_windows.h"
#include "hud/gm_manage.h"
#include "platform/codepage.h"
#include "social/send_mail_form.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

namespace {

// The fixture gives the first id to the player and caches names for the other two. An id outside
// these three, such as 4444 in the mute cases, stands for somebody whose name the client can't
// look up.
constexpr int32_t GmOwnId = 700, GmStaffId = 9001, GmOtherId = 812;

// Fixture for the notices: a test hands a body to Receive and then reads the result from the chat
// list, the memos of GmForm or the mute flag of Px_SendMailForm.
class GmNotices : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(TalkMsgForm);
    Own(GmForm);
    Own(GmManage);
    Own(WHumManage);
    Own(Px_SendMailForm);
    Player->Id = GmOwnId;
    Player->Name = cp874("เรา");
    Cache(3, GmStaffId, "จีเอ็ม");
    Cache(4, GmOtherId, "ผู้อื่น");
  }
  static std::vector<std::string> Lines(const TMemo* memo) { return memo->Lines.Strings; }
  static size_t ChatCount() { return TalkMsgForm->List->Messages.size(); }
  // Takes the back of the list, so a caller has to assert first that the chat isn't empty.
  static const TPx_CharMsg::TMessage& LastChat() { return TalkMsgForm->List->Messages.back(); }
};

// One 16/3 notice and its expected result. Kind 1 forbids the player to chat, kind 2 lifts the
// ban, and kind 3 stands for a value that has no notice.
struct MuteCase {
  const char* name;
  int32_t player;
  uint8_t kind;
  int32_t gm;
  const char* line;  // empty: no line
  int muted;         // the chat mute flag afterwards, which starts at 5 (untouched)
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MuteCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MuteCase& c, std::ostream* os) {
  *os << c.name;
}
class MuteNotices : public GmNotices, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(MuteNotices, NameBothSidesAndOnlyTheOwnMuteChangesTheFlag) {
  const MuteCase& c = GetParam();
  // 5 is neither of the values a notice writes (1 or 0), so a flag that was left alone can be told
  // from one that was set.
  Px_SendMailForm->Muted = 5;
  Receive(TBodyBuilder(16, 3).I32(c.player).U8(c.kind).I32(c.gm));
  // The count is asserted before LastChat, which would otherwise read the back of an empty list.
  if (*c.line == 0) {
    EXPECT_EQ(ChatCount(), 0u);
  } else {
    ASSERT_EQ(ChatCount(), 1u);
    EXPECT_EQ(SaidPart(LastChat().Text), cp874(c.line));
    EXPECT_EQ(LastChat().Channel, 0);
  }
  EXPECT_EQ(Px_SendMailForm->Muted, c.muted);
}

// The own player is addressed as "ท่าน" when the ban concerns him, but appears under his name
// "เรา" when he is the one who imposes it. In unknown_staff the notice is about the own player,
// yet the flag stays at 5: a notice whose names can't both be found changes nothing.
INSTANTIATE_TEST_SUITE_P(
    GmManage, MuteNotices,
    ::testing::Values(MuteCase{"own_muted", GmOwnId, 1, GmStaffId, "ท่านถูกจีเอ็มห้ามสนทนา", 1},
                      MuteCase{"own_unmuted", GmOwnId, 2, GmStaffId, "ท่านถูกจีเอ็มยกเลิกห้ามสนทนา", 0},
                      MuteCase{"other_muted", GmOtherId, 1, GmStaffId, "ผู้อื่นถูกจีเอ็มห้ามสนทนา", 5},
                      MuteCase{"own_staff", GmOtherId, 1, GmOwnId, "ผู้อื่นถูกเราห้ามสนทนา", 5},
                      MuteCase{"unknown_player", 4444, 1, GmStaffId, "", 5},
                      MuteCase{"unknown_staff", GmOwnId, 1, 4444, "", 5},
                      MuteCase{"other_kind", GmOwnId, 3, GmStaffId, "", 5}));

TEST_F(GmNotices, MuteTimesSplitIntoDaysHoursAndMinutes) {
  // Each record is a name, the game master's id, the time left in milliseconds and a reason.
  // 90061000 ms is 86400 s + 3600 s + 60 s + 1 s, shown as 1 day, 1 hour and 1 minute with the odd
  // second dropped. 59999 ms falls short of a minute and shows three zeros. An empty reason still
  // leaves its label in the line.
  Receive(TBodyBuilder(16, 10)
              .LText(cp874("ก"))
              .I32(GmStaffId)
              .I32(90061000)
              .LText(cp874("สแปม"))
              .LText("b")
              .I32(7)
              .I32(59999)
              .LText("")
              // A third record cut inside its time: the list ends before it.
              .LText("c")
              .I32(7)
              .U8(1));
  EXPECT_EQ(Lines(GmForm->Memo5),
            (std::vector<std::string>{cp874("ชื่อ:ก GMID:9001 เหลือ:1วัน1ชั่วโมง1นาที สาเหตุ:สแปม"),
                                      cp874("ชื่อ:b GMID:7 เหลือ:0วัน0ชั่วโมง0นาที สาเหตุ:")}));
}

TEST_F(GmNotices, MinutesLeftDifferOnlyInTheirUnit) {
  // The return type is deduced as a plain value, so the builder is copied out and no reference to
  // the temporary survives the lambda.
  const auto body = [](uint8_t sub) {
    return TBodyBuilder(16, sub).LText("abc").I32(12).I32(180000);
  };
  Receive(body(11));
  Receive(body(12));
  const std::vector<std::string> lines = Lines(GmForm->Memo5);
  ASSERT_EQ(lines.size(), 2u);
  // 180000 ms are 3 minutes. Both messages share this text, and sub 11 appends its unit in code
  // page 950 while sub 12 stays in 874, so the two parts are converted separately before they are
  // joined.
  const std::string common = cp874("ชื่อ:abc GMID:12 เหลือประมาณ:3");
  EXPECT_EQ(lines[0], common + cp950("分"));
  EXPECT_EQ(lines[1], common + cp874("นาที"));
}

TEST_F(GmNotices, AnEmptyLookupAsksNothingOfTheWindowAndAFullOneShowsIt) {
  ScopedDialogRecorder dialogs;
  // This line must outlive the empty reply and vanish with the first full one, which shows that
  // the memo is cleared when there are records to list.
  GmForm->Memo1->Lines.Add("earlier");
  // Starts on another page so that the jump to page 0 can be seen.
  GmForm->PageControl1->ActivePageIndex = 2;
  Receive(TBodyBuilder(16, 14).U16(0));
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"Server นี้ไม่มีคนที่ชื่อเหมือน"}));
  EXPECT_EQ(Lines(GmForm->Memo1), (std::vector<std::string>{"earlier"}));
  EXPECT_FALSE(GmForm->Visible);

  // Both subs fill the same memo. Two lines after the second round, rather than four, show that
  // each reply replaces the list before it.
  for (uint8_t sub : {14, 15}) {
    Receive(TBodyBuilder(16, sub).U16(2).I32(5).LText("one").I32(6).LText(cp874("สอง")));
    EXPECT_EQ(Lines(GmForm->Memo1),
              (std::vector<std::string>{"ID:5" + cp874(" ชื่อ:") + "one", "ID:6" + cp874(" ชื่อ:สอง")}))
        << int(sub);
    EXPECT_TRUE(GmForm->Visible);
    EXPECT_EQ(GmForm->PageControl1->ActivePageIndex, 0);
  }
  // A count above the records sent lists what came; one below lists no more than it says.
  Receive(TBodyBuilder(16, 14).U16(3).I32(5).LText("one"));
  EXPECT_EQ(Lines(GmForm->Memo1).size(), 1u);
  Receive(TBodyBuilder(16, 14).U16(1).I32(5).LText("one").I32(6).LText("two"));
  EXPECT_EQ(Lines(GmForm->Memo1).size(), 1u);
}

TEST_F(GmNotices, ActionResultsGoToTheirMemos) {
  // Ten results give eight lines, five in Memo5 and three in Memo2, so some results leave no line.
  // The lists are compared whole, which also fixes the order within each memo.
  for (uint8_t result = 0; result <= 9; ++result) Receive(TBodyBuilder(16, 9).U8(result));
  EXPECT_EQ(Lines(GmForm->Memo5),
            (std::vector<std::string>{
                cp874("มีชื่อซ้ำ"), cp874("ล๊อคสำเร็จแล้ว"), cp874("ที่ว่างล๊อคคนเต็มแล้ว รอสักครู่ค่อยล๊อค"),
                cp874("ยกเลิกหมายเลขแอ็คเคาท์สำเร็จ"), cp874("หมายเลขแอ็คเคาท์นี้ไม่ได้ถูกล๊อค")}));
  EXPECT_EQ(Lines(GmForm->Memo2),
            (std::vector<std::string>{cp874("ห้ามผู้เล่นนี้ส่งข้อความสำเร็จแล้ว"), cp874("หาไม่พบผู้เล่นนี้"),
                                      cp874("ยกเลิกการห้ามผู้เล่นนี้ส่งข้อความสำเร็จแล้ว")}));
}

TEST_F(GmNotices, PositionAndIdListsAreLoggedInBodyOrder) {
  Receive(TBodyBuilder(16, 4).I32(42).U16(10701).U16(300).U16(7));
  // The first text is the name that was asked for, and the records after it put the id before the
  // name: (1, Wen), (2, Wena). The closing 3 is an id without a name and gives no line.
  Receive(TBodyBuilder(16, 6).LText("Wen").I32(1).LText("Wen").I32(2).LText("Wena").I32(3));
  EXPECT_EQ(Lines(GmForm->Memo5), (std::vector<std::string>{cp874("ผู้เล่น42,ฉาก10701,X:300,Y:7"),
                                                            cp874("ชื่อที่ตรวจสอบได้ทั้งหมด:Wen"),
                                                            "ID:1 Name:Wen", "ID:2 Name:Wena"}));
}

TEST_F(GmNotices, SpokenLinesGoToTheirChannels) {
  struct Case {
    uint8_t code, sub;
    int32_t speaker;  // as the line is spoken
    uint8_t channel;
  };
  // The three bodies have the same layout and carry the same staff id. 16/18 drops that id and
  // speaks as 0, while the two notices of 199 keep it as the speaker.
  for (const Case& c :
       {Case{16, 18, 0, 0}, Case{199, 4, GmStaffId, 3}, Case{199, 6, GmStaffId, 1}}) {
    Receive(TBodyBuilder(c.code, c.sub).I32(GmStaffId).Text(cp874("ประกาศ")));
    ASSERT_GT(ChatCount(), 0u);
    EXPECT_EQ(LastChat().SpeakerId, c.speaker) << int(c.code) << "/" << int(c.sub);
    EXPECT_EQ(LastChat().Channel, c.channel) << int(c.code) << "/" << int(c.sub);
    // Looks for the notice within the text, so whatever the client puts around it doesn't matter
    // here.
    EXPECT_NE(LastChat().Text.find(cp874("ประกาศ")), std::string::npos);
  }
}

// Every notice cut at every length: no crash, and a record list shows only whole records.
TEST_F(GmNotices, BodiesCutAtEveryLengthReadNothingOutside) {
  // One complete body for each notice, so that the last cut of each is the whole message and the
  // shorter ones end inside every field in turn.
  const std::vector<std::string> bodies = {
      TBodyBuilder(16, 3).I32(GmOwnId).U8(1).I32(GmStaffId),
      TBodyBuilder(16, 4).I32(42).U16(1).U16(2).U16(3),
      TBodyBuilder(16, 6).LText("head").I32(1).LText("name"),
      TBodyBuilder(16, 9).U8(3),
      TBodyBuilder(16, 10).LText("a").I32(1).I32(2).LText("why"),
      TBodyBuilder(16, 11).LText("a").I32(1).I32(2),
      TBodyBuilder(16, 12).LText("a").I32(1).I32(2),
      TBodyBuilder(16, 14).U16(1).I32(5).LText("one"),
      TBodyBuilder(16, 15).U16(1).I32(5).LText("one"),
      TBodyBuilder(16, 18).I32(0).Text("x"),
      TBodyBuilder(199, 4).I32(1).Text("x"),
      TBodyBuilder(199, 6).I32(1).Text("x"),
  };
  ScopedDialogRecorder dialogs;
  // Whether a cut look-up opens a dialog isn't the point here, so the recorder must accept that
  // none was read.
  dialogs.AllowUnused();
  // Starts at 2 because the code and the sub, one byte each, are what the dispatcher needs to
  // choose a handler.
  for (const std::string& body : bodies)
    for (size_t n = 2; n <= body.size(); ++n) Receive(body.substr(0, n));
  // None of the texts sent holds a zero byte, so one in a memo line would mean that number bytes
  // or memory behind the body were taken for text.
  for (const std::string& line : Lines(GmForm->Memo5))
    EXPECT_EQ(line.find('\0'), std::string::npos) << line;
}

}  // namespace
