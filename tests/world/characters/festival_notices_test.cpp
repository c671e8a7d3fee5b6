// The festival, item, crowd, blessing-bowl and fatigue notices through the dispatcher: each
// message to its outlet (chat line or message panel) with its text and time, and the fatigue
// notice kept quiet while the online help serves the real-name entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/wire_transport.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace festival_notices_test {
namespace {
// SetUp gives this id to the local player. It must differ from 0, because the speaker id is the
// only thing that tells an OwnChat line (this id) from a Chat line (0).
constexpr int32_t FestivalOwnId = 4711;

// Chat and OwnChat both mean exactly one line in the chat list and a hidden panel; Nothing means
// that neither outlet was touched.
enum class Outlet { Chat, OwnChat, Panel, Nothing };

// One received message with its expected result. The name also becomes part of the test's name, so
// it has to be unique and may hold only letters, digits and underscores.
struct NoticeRow {
  const char* name;
  std::string body;  // from the code byte on
  Outlet outlet;
  // For chat outlets this leaves out the announcement prefix, which the test puts in front itself.
  std::string text;  // UTF-8
  // Compared for Panel rows only; the 0 in the other rows is not checked.
  uint32_t ms;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NoticeRow. A failing row is then reported by its name instead of a dump of its bytes.
void PrintTo(const NoticeRow& c, std::ostream* os) {
  *os << c.name;
}

// A body with two bytes after code and sub-code. In Two(42, 3, 5, 255) the 5 selects the attribute
// text and the 255 is the count of uses left, which the expected text shows as 255, so the byte is
// read unsigned.
std::string Two(uint8_t code, uint8_t sub, uint8_t a, uint8_t b) {
  return TBodyBuilder(code, sub).U8(a).U8(b);
}

// The flag follows two 32-bit values, here 7 and 8. Only flag 1 gives the of-age text: 0, 2 and a
// body that ends before the flag all expect the under-age one.
std::string Fatigue(uint8_t flag) {
  return TBodyBuilder(9, 5).I32(7).I32(8).U8(flag);
}

// These two texts are shared because sub-codes 1 and 2 of message 20/51 show them on the panel for
// 2000 ms, while 5 and 6 put the same words in the chat.
const char* const ExchangeEnded = "กิจกรรมแลกตราปาโต้เยาสุดรักยุติลงแล้ว, ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก";
const char* const HuntEnded = "กิจกรรมมือใหม่กำจัด4ดุร้ายยุติลงแล้ว, ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก";

// Built once, on the first call. Most groups end with a value just past the known ones, which must
// produce nothing; attribute9 differs, as its unknown value still yields a chat line holding the
// prefix alone.
const std::vector<NoticeRow>& Rows() {
  static const std::vector<NoticeRow> rows = {
      {"festival1", Sub(20, 50, 1), Outlet::Panel, "กิจกรรมตวนอู่ยุติแล้ว!", 2000},
      {"festival2", Sub(20, 50, 2), Outlet::Panel, "การตอบคำถามเริ่มต้นแล้ว, รีบไปร่วมเถอะ", 2000},
      {"festival3", Sub(20, 50, 3), Outlet::OwnChat,
       "ผู้เล่นทุกท่าน เทศกาลตวนอู่ของปีนี้หมุนเวียนมาถึงอีกครั้งหนึ่งแล้ว "
       "รีบไปชักชวนเหล่าสหายไปลานกว้างจัวจวิ้นหาปาโต้เยาถุงหอมตอบคำถามชิงรางวัลใหญ่เถอะ",
       0},
      {"festival4", Sub(20, 50, 4), Outlet::OwnChat,
       "กิจกรรมตอบคำถามบ๊ะจ่างประลองปัญญาเทศกาลตวนอู่วันที่11เดือน6 ยุติลงแล้ว, "
       "ขออวยพรให้ผู้เล่นทุกท่านมีความสุขในเทศกาลตวนอู่นี้",
       0},
      {"festival5", Sub(20, 50, 5), Outlet::Nothing, "", 0},
      {"event1", Sub(20, 51, 1), Outlet::Panel, ExchangeEnded, 2000},
      {"event2", Sub(20, 51, 2), Outlet::Panel, HuntEnded, 2000},
      {"event3", Sub(20, 51, 3), Outlet::Chat,
       "กิจกรรมปาโต้เยาสุดรักเริ่มต้นแล้ว ผู้เล่นทุกท่านโปรดไปลานกว้างจัวจวิ้นหาปาโต้เยาคิวปิด "
       "พวกเขาจะบอกวิธีการของกิจกรรมให้",
       0},
      {"event4", Sub(20, 51, 4), Outlet::Chat,
       "กิจกรรมมือใหม่กำจัด4ดุร้ายเริ่มต้นแล้ว ผู้เล่นทุกท่านโปรดไปถนนจัวจวิ้นหาน้องเจ้าหน้าที่, "
       "เขาจะบอกวิธีการของกิจกรรมให้",
       0},
      {"event5", Sub(20, 51, 5), Outlet::Chat, ExchangeEnded, 0},
      {"event6", Sub(20, 51, 6), Outlet::Chat, HuntEnded, 0},
      {"event7", Sub(20, 51, 7), Outlet::Nothing, "", 0},
      {"attribute1", Two(42, 3, 1, 9), Outlet::Chat, "เพิ่มปัญญา1 คะแนน ยังสามารถใช้ได้อีก9ครั้ง", 0},
      {"attribute2", Two(42, 3, 2, 0), Outlet::Chat, "เพิ่มพลังโจมตี1 คะแนน ยังสามารถใช้ได้อีก0ครั้ง", 0},
      {"attribute3", Two(42, 3, 3, 4), Outlet::Chat, "เพิ่มพลังป้องกัน1 คะแนน ยังสามารถใช้ได้อีก4ครั้ง", 0},
      {"attribute4", Two(42, 3, 4, 1), Outlet::Chat, "เพิ่มความว่องไว1 คะแนน ยังสามารถใช้ได้อีก1ครั้ง", 0},
      {"attribute5", Two(42, 3, 5, 255), Outlet::Chat, "เพิ่มสภาพร่างกาย1 คะแนน ยังสามารถใช้ได้อีก255ครั้ง",
       0},
      {"attribute6", Two(42, 3, 6, 2), Outlet::Chat, "เพิ่มพลังงาน1 คะแนน ยังสามารถใช้ได้อีก2ครั้ง", 0},
      {"attribute7", Two(42, 3, 7, 2), Outlet::Panel, "ไม่สามารถใช้ไอเท็มนี้", 2000},
      {"attribute8", Two(42, 3, 8, 2), Outlet::Panel, "จำนวนการใช้ครบแล้ว", 2000},
      {"attribute9", Two(42, 3, 9, 2), Outlet::Chat, "", 0},
      {"insight1", Sub(42, 4, 1), Outlet::Chat, "สิ่งของที่ใช้ยาหยั่งรู้สำเร็จ_ปัญญา", 0},
      {"insight2", Sub(42, 4, 2), Outlet::Chat, "สิ่งของที่ใช้ยาหยั่งรู้สำเร็จ_พลังโจมตี", 0},
      {"insight3", Sub(42, 4, 3), Outlet::Chat, "สิ่งของที่ใช้ยาหยั่งรู้สำเร็จ_พลังป้องกัน", 0},
      {"insight4", Sub(42, 4, 4), Outlet::Chat, "สิ่งของที่ใช้ยาหยั่งรู้สำเร็จ_ความว่องไว", 0},
      {"insight5", Sub(42, 4, 5), Outlet::Chat, "สิ่งของที่ใช้ยาหยั่งรู้สำเร็จ_สภาพร่างกาย", 0},
      {"insight6", Sub(42, 4, 6), Outlet::Chat, "สิ่งของที่ใช้ยาหยั่งรู้สำเร็จ_พลังงาน", 0},
      {"insight9", Sub(42, 4, 9), Outlet::Nothing, "", 0},
      {"refusal1", Sub(23, 56, 1), Outlet::Panel, "ไม่สามารถใช้ยาเสริมฤทธิ์กับขุนพลนี้", 2000},
      {"refusal2", Sub(23, 56, 2), Outlet::Panel, "ไม่สามารถตั้งแผงที่นี่", 1200},
      {"refusal3", Sub(23, 56, 3), Outlet::Panel, "ค่าประสบการณ์เต็มถึงขีดสุดแล้ว ", 1200},
      {"refusal4", Sub(23, 56, 4), Outlet::Nothing, "", 0},
      {"stall1", Sub(26, 7, 1), Outlet::Panel, "ตั้งแผงค้าขายล้มเหลว", 1500},
      {"stall2", Sub(26, 7, 2), Outlet::Nothing, "", 0},
      {"crowd1", Sub(14, 7, 1), Outlet::Panel, "ตอนนี้จำนวนคนร่วมในกิจกรรมนี้มากมาย โปรดรอสักครู่จึงเข้ามาใหม่",
       1500},
      {"crowd2", Sub(14, 7, 2), Outlet::Nothing, "", 0},
      {"bowl1", Two(8, 8, 1, 3), Outlet::Chat,
       "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,ATKเพิ่มขึ้น 3 จุด มีประสิทธิภาพ1สัปดาห์", 0},
      {"bowl2", Two(8, 8, 2, 5), Outlet::Chat,
       "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,INTเพิ่มขึ้น 5 จุด มีประสิทธิภาพ1สัปดาห์", 0},
      {"bowl3", Two(8, 8, 3, 7), Outlet::Chat,
       "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,DEFเพิ่มขึ้น 7 จุด มีประสิทธิภาพ1สัปดาห์", 0},
      {"bowl4", Two(8, 8, 4, 20), Outlet::Chat,
       "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,HPXเพิ่มขึ้น 20 จุด มีประสิทธิภาพ1สัปดาห์", 0},
      {"bowl5", Two(8, 8, 5, 1), Outlet::Chat,
       "ได้รับอ่างแก้วพรฟ้าเสริมพลัง,SPXเพิ่มขึ้น 1 จุด มีประสิทธิภาพ1สัปดาห์", 0},
      {"bowl6", Two(8, 8, 6, 1), Outlet::Nothing, "", 0},
      {"server_value", TBodyBuilder(9, 4).U32(123456), Outlet::Nothing, "", 0},
      {"fatigue_of_age", Fatigue(1), Outlet::Panel, "ท่านอายุครบเกณฑ์แล้ว ไม่ได้จัดเข้าสู่ระบบวัดความเหนื่อยล้า ",
       5000},
      {"fatigue_under_age", Fatigue(0), Outlet::Panel,
       "ท่านยังมีอายุไม่ถึงเกณฑ์ ได้จัดเข้าสู่ระบบวัดความเหนื่อยล้าแล้ว ", 5000},
      {"fatigue_other_flag", Fatigue(2), Outlet::Panel,
       "ท่านยังมีอายุไม่ถึงเกณฑ์ ได้จัดเข้าสู่ระบบวัดความเหนื่อยล้าแล้ว ", 5000},
      {"fatigue_cut_short", TBodyBuilder(9, 5).I32(7), Outlet::Panel,
       "ท่านยังมีอายุไม่ถึงเกณฑ์ ได้จัดเข้าสู่ระบบวัดความเหนื่อยล้าแล้ว ", 5000},
  };
  return rows;
}

// Shared by the table-driven test and the single fatigue test, so both start with the panel and
// the online help hidden.
class FestivalNotices : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(HumManage);
    Own(gw_OnLineTipForm);
    Player->Id = FestivalOwnId;
    // Both start hidden, so a visible panel can only come from the message under test, and no open
    // help can hold back the fatigue rows.
    Px_MsgPanel->Hide();
    gw_OnLineTipForm->Hide();
  }
  // Refers to the live list rather than a copy, so a call after Receive sees the lines just added.
  static const std::vector<TPx_CharMsg::TMessage>& Lines() { return TalkMsgForm->List->Messages; }
};

// Adds the row parameter in a class of its own, so that the plain test on FestivalNotices is not
// repeated for each row.
class FestivalNoticeRows : public FestivalNotices,
                           public ::testing::WithParamInterface<NoticeRow> {};

TEST_P(FestivalNoticeRows, GoToTheirOutletWithTheirTextAndTime) {
  const NoticeRow& c = GetParam();
  Receive(c.body);
  const std::string text = cp874(c.text.c_str());
  // Checked for every row, so a chat message that also opens the panel fails.
  EXPECT_EQ(Px_MsgPanel->Visible, c.outlet == Outlet::Panel);
  if (c.outlet == Outlet::Panel) {
    EXPECT_EQ(ShownText(*Px_MsgPanel), text);
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  }
  // Panel and Nothing rows end here, after making sure that no chat line was written as well; the
  // checks below need a first line to read.
  if (c.outlet != Outlet::Chat && c.outlet != Outlet::OwnChat) {
    EXPECT_TRUE(Lines().empty());
    return;
  }
  // An ASSERT, because the checks after it index the first line and must not run on an empty list.
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].Text, cp874("(ระบบประกาศ):") + text);
  EXPECT_EQ(Lines()[0].Channel, 0);
  EXPECT_EQ(Lines()[0].SpeakerId, c.outlet == Outlet::OwnChat ? FestivalOwnId : 0);
}

// Names each case after its row, as in
// Notices/FestivalNoticeRows.GoToTheirOutletWithTheirTextAndTime/festival1, so one row can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Notices, FestivalNoticeRows, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The same of-age message is received in three states of the online help. The panel is never
// hidden in between, so the state that lets the notice through has to come last.
TEST_F(FestivalNotices, TheFatigueNoticeWaitsForTheHelpOfTheRealNameEntry) {
  FCtrl->TipPending = 1;
  Receive(Fatigue(1));
  EXPECT_FALSE(Px_MsgPanel->Visible) << "the help is still to be opened";
  FCtrl->TipPending = 0;
  // Stands in for the real-name entry: a non-null form handed to Open is what the help returns to.
  TPx_Form realName;
  gw_OnLineTipForm->Open(&realName, 9);
  Receive(Fatigue(1));
  EXPECT_FALSE(Px_MsgPanel->Visible) << "the help returns to the real-name entry";
  // The flag is stored although no notice has been shown so far, so silence affects the panel and
  // not the state.
  EXPECT_EQ(HumManage->FatigueFlag, 1);
  // With no form to return to, the open help no longer holds the notice back.
  gw_OnLineTipForm->Open(nullptr, 4);
  Receive(Fatigue(1));
  EXPECT_TRUE(Px_MsgPanel->Visible) << "help opened by itself does not silence the notice";
}
}  // namespace
}  // namespace festival_notices_test
