// The event notices of code 20 through the dispatcher: every fixed text in
// the panel or the chat window, the numbers, the gain sound, the player's
// event values, and the team sign-up reply.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/dispatch_sound.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace event_notices_test {

// Not zero, so a chat line whose speaker id was left at zero fails the SpeakerId comparison.
constexpr int32_t EventOwnId = 4242;

// SetUp runs again for each test and each parameter, so a case can expect exact line counts
// without regard to the cases before it.
class EventNotices : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Player->Id = EventOwnId;
    // The tests read the panel and the chat form through these globals after Receive, so all three
    // objects have to be in place before the first body is sent.
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(EventManage);
  }
  // A hidden panel reads as empty whatever text it still holds, which lets "" stand for "nothing
  // shown" in the expectations.
  static std::string PanelText() { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  // Looks at the newest line only and compares just what SaidPart returns of it. An empty list
  // gives "", so a missing line fails as a text mismatch instead of reading past the list.
  static std::string ChatText() {
    const auto& lines = TalkMsgForm->List->Messages;
    return lines.empty() ? "" : SaidPart(lines.back().Text);
  }
  static size_t ChatLines() { return TalkMsgForm->List->Messages.size(); }
};

// One body and the place its text must appear. Several subs, such as 38 and 41, use the chat for
// some values and the panel for others, so the place belongs to the case and not to the sub.
struct EventNoticeCase {
  uint8_t sub;
  // Left out, the body ends after the code and the sub, which are bytes 0 and 1. That differs from
  // sending a zero.
  std::optional<uint8_t> value;  // body byte 2
  bool chat;                     // else the panel
  const char* text;              // UTF-8; empty: nothing shown
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. The cast to int keeps the byte from printing as a character: sub 36 with value 3 gives
// "20/36/3", sub 18 without a value gives "20/18".
void PrintTo(const EventNoticeCase& c, std::ostream* os) {
  *os << "20/" << int(c.sub) << (c.value ? "/" + std::to_string(*c.value) : "");
}

class EventNoticeTexts : public EventNotices,
                         public ::testing::WithParamInterface<EventNoticeCase> {};

// Checks the other place as well as the expected one, so a notice that went to both the panel and
// the chat would fail.
TEST_P(EventNoticeTexts, ShowTheirTextInTheirPlace) {
  const EventNoticeCase& c = GetParam();
  TBodyBuilder body(20, c.sub);
  if (c.value) body.U8(*c.value);
  Receive(body);
  if (c.chat) {
    // Has to be an ASSERT: the lines below index Messages[0], which must not be reached with an
    // empty list.
    ASSERT_EQ(ChatLines(), 1u);
    // The table is written in UTF-8 while the shown text is in code page 874, so the expected text
    // is converted before comparing.
    EXPECT_EQ(ChatText(), cp874(c.text));
    EXPECT_EQ(TalkMsgForm->List->Messages[0].SpeakerId, EventOwnId);
    EXPECT_EQ(TalkMsgForm->List->Messages[0].Channel, 0);
    EXPECT_EQ(PanelText(), "");
  } else {
    EXPECT_EQ(ChatLines(), 0u);
    EXPECT_EQ(PanelText(), cp874(c.text));
    // For an empty text nothing is shown, and the display time then has no expected value.
    if (*c.text) {
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
    }
  }
}

// Where a sub takes a value, most groups list the known values; 36/3 and 48/4 go one past the last
// value with a text and must stay silent. Subs 0, 57 and 255 do the same for the sub itself. A new
// notice needs a row here with its place, and a silent row that gains a text has to change with
// it.
INSTANTIATE_TEST_SUITE_P(
    EveryText, EventNoticeTexts,
    ::testing::Values(
        EventNoticeCase{
            18, {}, false, "เฉพาะหน้านี้ข้านึกคำถามที่จะมาถามท่านไม่ออกแล้ว อีก 2 ชั่วโมงค่อยมาหาข้าใหม่เถอะ!"},
        EventNoticeCase{21, {}, false, "ทุกคืนวันอาทิตย์ 7:00 ถึง 9:00 แข่งขันเวทีประลองนะ!"},
        EventNoticeCase{24, {}, false, "ปาโต้เยาตัวนี้หาเจอแล้ว"},
        EventNoticeCase{25, {}, false, "ทุกคืนวันศุกร์เวลา 8:00 ถึง 10:00 เปิดกิจกรรมตามหาปาโต้เยาอสูร"},
        EventNoticeCase{27, {}, false, "ท่านได้รางวัลแล้ว อย่าจับข้าอีกเลย!"},
        EventNoticeCase{28, {}, true, "ผู้เล่นที่รักทุกท่าน กิจกรรมตามหาปาโต้เยาอสูรยุติแล้ว!"},
        EventNoticeCase{29, {}, true, "ผู้เล่นที่รักทุกท่าน กิจกรรมตามหาปาโต้เยาอสูรเริ่มต้นขึ้นแล้ว!"},
        EventNoticeCase{30, {}, false, "ช่วงเวลากิจกรรมคริสมาสต์จึงสามารถเข้า"},
        EventNoticeCase{32, {}, false, "ขออภัย ตอนนี้ยังไม่เปิดรับสมัคร"},
        EventNoticeCase{
            35, {}, false, "วันที่ 5 กุมภาพันธ์ 19 น. ถึงวันที่ 7 เวลา 19 น. จัดกิจกรรมเทศกาลขนมอี๋จึงสามารถเข้า"},
        EventNoticeCase{36, 1, true,
                        "ผู้เล่นที่รักทุกท่าน,เมืองร้างป๋อไห่แห่งจี้โจว จะเปิดเป็นครั้งแรกในเทศกาลขนมอี๋,"
                        "จะมีความแปลกใหม่และของวิเศษใดน่าสนใจ? รีบมาสำรวจกันเถอะ!"},
        EventNoticeCase{36, 2, true,
                        "ผู้เล่นที่รักทุกท่าน,กิจกรรมเทศกาลขนมอี๋ที่จัดปีละครั้งได้ยุติลงแล้ว,"
                        "ปีหน้าพวกเรานัดมาเจอกันใหม่นะ!"},
        EventNoticeCase{36, 3, false, ""},
        EventNoticeCase{
            37, {}, false, "วันที่ 13 กุมภาพันธ์เวลา 19 น. ถึงวันที่ 14 เวลา 24 น. จัดกิจกรรมวันวาเลนไทน์"},
        EventNoticeCase{38, 1, true,
                        "ผู้เล่นที่รักทุกท่าน,กิจกรรมวันวาเลนไทน์ได้เริ่มต้นขึ้นแล้ว,กิจกรรมจัดที่ "
                        "ลานกว้างจัวจวิ้นและประตูเยี่ยเฉิง,ผู้เล่นทุกท่านโปรดดูเวลาให้ดี,"
                        "เอ่ยปากบอกแม่ถึงความรักในใจที่มีต่อแม่ด้วยนะ!"},
        EventNoticeCase{38, 2, true, "ผู้เล่นที่รักทุกท่าน,กิจกรรมวันวาเลนไทน์ได้ยุติลงแล้ว ขอบคุณทุกท่านที่มาร่วมงาน"},
        EventNoticeCase{38, 3, false, " วันนี้ไม่ใช่วันวาเลนไทน์นะ"},
        EventNoticeCase{39, {}, false, "การแข่งขันยังไม่เริ่มต้นนะ!"},
        EventNoticeCase{40, 1, true, "แข่งขันเวทีประลองเริ่มต้นแล้ว!"},
        EventNoticeCase{40, 2, true, "แข่งขันเวทีประลองยุติแล้ว!"},
        EventNoticeCase{41, 1, false, "การทดสอบของวันนี้ยุติแล้ว!"},
        EventNoticeCase{41, 2, true,
                        "กิจกรรมช่วยสองสาวงามแห่งเจียงตงเริ่มต้นแล้วนะ "
                        "เชิญผู้เล่นทุกท่านรีบเดินทางไปหอนกยูงที่เยี่ยเฉิงปฏิบัติการช่วยเหลือทันทีเถอะ!"},
        EventNoticeCase{41, 3, true, "กิจกรรมช่วยสองสาวงามแห่งเจียงตงยุติแล้ว ยินดีต้อนรับครั้งหน้ามาท้าทายใหม่อีก"},
        EventNoticeCase{43, {}, false, "เวลาสมัครแข่งขันKalvorหมดเขตตั้งแต่7/17ยุติแล้ว ขอบคุณท่านที่สนับสนุน"},
        EventNoticeCase{45, {}, false, " วันนี้ไม่ใช่วันที่7 เดือน 7 นะ"},
        EventNoticeCase{46, 1, true,
                        "กิจกรรมจับกระต่ายหยกวันไหว้พระจันทร์จะเริ่มต้นวันที่ 28เดือน กันยายน เวลา 0:00 น. "
                        "สิ้นสุดวันที่ 29เดือน กันยายน เวลา 0:00 น. "
                        "เชิญผู้เล่นไปรับภารกิจกับทารกบุปผาที่ลานกว้างมือใหม่จัวจวิ้น"},
        EventNoticeCase{46, 2, true,
                        "ผู้เล่นที่รักทุกท่านที่รักทุกท่าน กิจกรรมจับกระต่ายหยกวันไหว้พระจันทร์ยุติลงแล้ว "
                        "ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม"},
        EventNoticeCase{46, 3, false, " วันนี้ไม่ใช่วันไหว้พระจันทร์นะ"},
        EventNoticeCase{47, 1, true,
                        "ถามตอบปัญญาระกาเริ่มต้นขึ้นแล้ว ขอเชิญผู้เล่นไปลงชื่อสมัครกับเทพสมบัติที่ลานกว้างจัวจวิ้น "
                        "ขอให้ทุกท่านร่วมฉลองปีใหม่ด้วยกัน!!!"},
        EventNoticeCase{47, 2, true, "ถามตอบปัญญาระกาของวันนี้ยุติลงแล้วนะ!!"},
        EventNoticeCase{47, 3, false, "วันนี้ท่านได้เข้าร่วมกิจกรรมไปแล้ว"},
        EventNoticeCase{47, 4, false, "ตอนนี้ไม่ใช่ช่วงเวลากิจกรรม"},
        EventNoticeCase{48, 1, false, "ท่านไม่มีขุนพลที่สามารถเรียนทักษะพิเศษขุนพลหรือระดับขุนพลไม่พอ"},
        EventNoticeCase{48, 2, false, "ท่านไม่มีคัมภีร์ลับ4ระบบที่จำเป็นสำหรับเรียนทักษะพิเศษ"},
        EventNoticeCase{48, 3, false, "ท่านไม่มีไอเท็มสำนึกที่จำเป็นสำหรับเรียนทักษะพิเศษ"},
        EventNoticeCase{48, 4, false, ""},
        EventNoticeCase{55, {}, false, "ทุกคืนวันพุธเวลา7:00ถึง9:00มีการแข่งขันเวทีประลองเซียนนะ"},
        EventNoticeCase{0, {}, false, ""}, EventNoticeCase{57, {}, false, ""},
        EventNoticeCase{255, 1, false, ""}));

// The sound list grows through the whole test: one entry after sub 22, two after sub 19, and still
// two after the plain notice of sub 21.
TEST_F(EventNotices, GainsPlayTheGainSoundBeforeTheirNumber) {
  DoneSound sound;
  Receive(TBodyBuilder(20, 22).U8(7));
  EXPECT_EQ(PanelText(), cp874("ได้รับคะแนนความสามารถ") + "7" + cp874("คะแนน"));
  EXPECT_EQ(sound.PlayingEffects(), std::vector<std::string>{DoneSound::FileName()});
  // 513 is 2 * 256 + 1, so the two bytes differ: reading one byte would show 1 or 2, and swapping
  // them would show 258.
  Receive(TBodyBuilder(20, 19).U16(513));
  EXPECT_EQ(PanelText(), "513\xC2\x49" + cp874("บันทึกค่าสำเร็จ"));
  EXPECT_EQ(sound.PlayingEffects().size(), 2u);
  Receive(TBodyBuilder(20, 21));
  EXPECT_EQ(sound.PlayingEffects().size(), 2u) << "a plain notice has no sound";
}

// These two subs are checked through the player's fields rather than through any text.
TEST_F(EventNotices, TheSceneFlagAndTheEventWordsGoToThePlayer) {
  struct Case {
    uint8_t value, flag;
  };
  // Only the value 1 sets the flag; 2 clears it just as 0 does. The second 1 sets it again, so
  // that both clearing values are tried on a flag that is set.
  for (const Case& c : {Case{1, 1}, Case{2, 0}, Case{1, 1}, Case{0, 0}}) {
    Receive(TBodyBuilder(20, 33).U8(c.value));
    EXPECT_EQ(Player->EventSceneFlag, c.flag) << int(c.value);
  }
  // 40000 is above 32767, so a signed 16-bit read would give -25536. The two words differ, so an
  // exchange of A and B shows too.
  Receive(TBodyBuilder(20, 34).U16(40000).U16(7));
  EXPECT_EQ(Player->EventWordA, 40000);
  EXPECT_EQ(Player->EventWordB, 7);
}

// Covers the replies made of a kind and a result byte. Kind 1 carries a 32-bit number instead and
// has its own test below.
struct SignUpCase {
  uint8_t kind;
  uint8_t result;
  // Null rather than an empty string marks silence here, unlike in EventNoticeCase, so test the
  // pointer before converting it.
  const char* text;  // UTF-8; null: nothing shown
};
void PrintTo(const SignUpCase& c, std::ostream* os) {
  *os << "kind " << int(c.kind) << " result " << int(c.result);
}

class EventSignUpReply : public EventNotices, public ::testing::WithParamInterface<SignUpCase> {};

// The same result number can mean different things by kind: 3 is the general failure for kind 2
// but a mismatch of member names for kind 3. Each pair is therefore sent as a case of its own.
TEST_P(EventSignUpReply, TellsTheResultInThePanel) {
  const SignUpCase& c = GetParam();
  Receive(TBodyBuilder(20, 42).U8(c.kind).U8(c.result));
  EXPECT_EQ(PanelText(), c.text ? cp874(c.text) : "");
  if (c.text) {
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  }
  EXPECT_EQ(ChatLines(), 0u);
}

// Kind 2 falls back to this text for results without one of their own, as the rows for 6 and 255
// show.
constexpr const char* SignUpFailed = "ลงชื่อสมัครล้มเหลว";
constexpr const char* TooFew = "จำนวนคนไม่พอ โปรดรวมกลุ่มได้ครบ5คนแล้วจึงมาสมัครใหม่";
// Result 5 for kind 2 but result 4 for kind 3, so the two result lists cannot share one table.
constexpr const char* Busy = "Serverกำลังยุ่ง โปรดรอสักครู่จึงทดลองใหม่";
// Kinds 0 and 4 lie on either side of the handled kinds 1 to 3 and must show nothing, even with
// result 0, which means success for kinds 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    EveryResult, EventSignUpReply,
    ::testing::Values(SignUpCase{2, 0, "ลงชื่อสมัครสำเร็จ"},
                      SignUpCase{2, 1, "ในกลุ่มมีคนลงชื่อสมัครแข่งขันKalvorซ้ำซ้อน การสมัครล้มเหลว"},
                      SignUpCase{2, 2, TooFew}, SignUpCase{2, 3, SignUpFailed},
                      SignUpCase{2, 4, SignUpFailed}, SignUpCase{2, 5, Busy},
                      SignUpCase{2, 6, SignUpFailed}, SignUpCase{2, 255, SignUpFailed},
                      SignUpCase{3, 0, "ยกเลิกสำเร็จ"},
                      SignUpCase{3, 1, "ในกลุ่มมีคนไม่เคยลงชื่อสมัครแข่งขันKalvor การยกเลิกการสมัครล้มเหลว"},
                      SignUpCase{3, 2, TooFew},
                      SignUpCase{3, 3, "ไม่เหมือนกับชื่อสมาชิกที่ได้สมัครไว้ก่อน ไม่สามารถยกเลิก"},
                      SignUpCase{3, 4, Busy}, SignUpCase{3, 5, "ยกเลิกล้มเหลว"},
                      SignUpCase{0, 0, nullptr}, SignUpCase{4, 0, nullptr}));

// The number is a signed 32-bit value: -5 must keep its sign, and 123456 does not fit in 16 bits.
// The digits are plain ASCII, the same in code page 874, so they are joined to the converted text
// as they are.
TEST_F(EventNotices, ExperienceOfTheSignUpIsToldAndRisesOverThePlayer) {
  Receive(TBodyBuilder(20, 42).U8(1).I32(-5));
  EXPECT_EQ(PanelText(), cp874("ค่าประสบการณ์เพิ่มขึ้น ") + "-5" + cp874("คะแนน"));
  Receive(TBodyBuilder(20, 42).U8(1).I32(123456));
  EXPECT_EQ(PanelText(), cp874("ค่าประสบการณ์เพิ่มขึ้น ") + "123456" + cp874("คะแนน"));
  EXPECT_EQ(Player->RiseText, "ExpUP");
}

// A body that ends early is still answered. For kind 2 the absent result becomes 0, which is the
// success text.
TEST_F(EventNotices, AShortSignUpReplyReadsItsMissingBytesAsZero) {
  Receive(TBodyBuilder(20, 42).U8(2));
  EXPECT_EQ(PanelText(), cp874("ลงชื่อสมัครสำเร็จ"));
  // Only the first of the four number bytes is sent. With the other three read as zero, 9 comes
  // out as 9 because the lowest byte stands first.
  Receive(TBodyBuilder(20, 42).U8(1).U8(9));
  EXPECT_EQ(PanelText(), cp874("ค่าประสบการณ์เพิ่มขึ้น ") + "9" + cp874("คะแนน"));
}

}  // namespace event_notices_test
