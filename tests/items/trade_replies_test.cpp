// The replies of player trade, the general trade and the arena, as the
// dispatcher hands them on: the outcome texts and times, the partner's offer
// with its limits, the arena kinds, notices and ranking; and every one of
// these replies cut at every length reads nothing outside its bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/protocol.h"
#include "items/item_table.h"
#include "items/life_manage.h"
#include "items/trade_fnpc_manage.h"
#include "items/trade_fnpc_menu.h"
#include "items/trade_manage.h"
#include "items/trade_menu.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "ui/char_msg.h"
#include "ui/editor.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"

namespace trade_replies_test {
namespace {
// Hands server replies to the dispatcher and checks what they leave in the trade windows, the
// message panel, the chat list and the arena count. SetUp puts the globals that the replies act on
// in place and loads two named items, since a filled cell takes its hint from the item table.
// Panel and Chat read the results back as plain text. The windows and the panel keep their state
// between replies, so a test that sends several clears them in between where an older result could
// pass for a new one.
class TradeReplies : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(FItem);
    Own(TradeManage);
    Own(TradeFNpcManage);
    Own(Hx_TradeMenu);
    Own(Hx_TradeFNpcMenu);
    Own(LifeManage);
    FItem->ReadRecords(table_rows::ItemFile()
                           .Add(table_rows::Item(501).Name("herb"))
                           .Add(table_rows::Item(502).Name("coat"))
                           .Bytes());
  }
  static std::string Panel() {
    // A hidden panel gives a text of its own, so a case whose reply showed nothing fails even if
    // old lines are still stored.
    std::string text = Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : "(hidden)";
    std::erase(text, '\r');
    return text;
  }
  static void ClearPanel() {
    Px_MsgPanel->Hide();
    Px_MsgPanel->Lines.clear();
  }
  static std::vector<std::string> Chat() {
    std::vector<std::string> lines;
    for (const auto& m : TalkMsgForm->List->Messages) lines.push_back(m.Text);
    return lines;
  }
  // A partner's entry of 25/3.
  static TBodyBuilder& Entry(TBodyBuilder& b, uint16_t id, uint8_t count) {
    // An entry is 11 bytes: two of id, one of count, four single bytes and four more. The builder
    // is changed in place, so callers can ignore the returned reference.
    return b.U16(id).U8(count).U8(1).U8(2).U8(3).U8(4).U32(0);
  }
};

// The sub-code chooses the window as well as the meaning of the result: 7 is too many items under
// 2, but a duplicate general under 11.
struct TTradeOutcomeCase {
  uint8_t sub, result;
  const char* text;
  uint32_t ms;
};

TEST_F(TradeReplies, OutcomesShowTheirTextAndCloseTheWindow) {
  // Results without a text of their own (9 and 255 under 2, 15 under 11) end in the general
  // closing text, which stays 1000 ms and not 3000.
  const TTradeOutcomeCase cases[] = {
      {2, 0, "ระบบกำลังยุ่ง,โปรดรอการซื้อขายสักครู่", 3000},
      {2, 1, "ฝ่ายตรงข้ามตัดสาย,ซื้อขายไม่ได้", 3000},
      {2, 2, "ฝ่ายตรงข้ามกำลังยุ่ง,ซื้อขายไม่ได้", 3000},
      {2, 3, "ฝ่ายตรงข้ามยกเลิกการซื้อขาย", 3000},
      {2, 4, "ทั้งสองฝ่ายซื้อขายสำเร็จ", 3000},
      {2, 5, "ทั้งสองฝ่ายอยู่คนละฉาก,ซื้อขายไม่ได้", 3000},
      {2, 6, "ฝ่ายใดฝ่ายหนึ่งเงินทองไม่พอ,ยกเลิกการซื้อขาย", 3000},
      {2, 7, "ฝ่ายใดฝ่ายหนึ่งสิ่งของเก็บวางมากเกินไป,ยกเลิกการซื้อขาย", 3000},
      {2, 8, "ในระหว่างการต่อสู้ซื้อขายไม่ได้", 3000},
      {2, 9, "ระบบยุติซื้อขาย", 1000},
      {2, 255, "ระบบยุติซื้อขาย", 1000},
      {11, 0, "ระบบกำลังยุ่ง,โปรดรอการซื้อขายสักครู่", 3000},
      {11, 4, "ทั้งสองฝ่ายซื้อขายสำเร็จ", 3000},
      {11, 7, "ตนเองหรือฝ่ายตรงข้ามบนตัวมีขุนพลซ้ำ,ยกเลิกการซื้อขาย", 3000},
      {11, 8, "ในระหว่างการต่อสู้ซื้อขายไม่ได้", 3000},
      {11, 9, " ข้อมูลขุนพลผิดปกติ,ยกเลิกการซื้อขาย", 3000},
      {11, 10, "บนตัวมีได้เพียงขุนพล 4 คน,ยกเลิกการซื้อขาย", 3000},
      {11, 11, "ตนเองหรือฝ่ายตรงข้ามมีขุนพลซ้ำอยู่ในโรงเตี๊ยม,ยกเลิกการซื้อขาย", 3000},
      {11, 12, "ขุนพลความซื่อสัตย์เป็นศูนย์,ไม่สามารถซื้อขาย", 3000},
      {11, 13, "ตัวเองหรือฝ่ายตรงข้ามมีขุนพลซ้ำซ้อนอยู่บนรถม้า ยกเลิกการซื้อขาย", 3000},
      {11, 14, "บนตัวขุนพลมีสิ่งของที่มอบต่อไม่ได้", 3000},
      {11, 15, "ระบบยุติซื้อขาย", 1000},
  };
  for (const TTradeOutcomeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.sub) + "/" + std::to_string(c.result));
    // The cast gives both branches the common form type. The window is opened by hand so that
    // finding it closed afterwards proves the reply did it.
    TPx_Form& window = c.sub == 2 ? static_cast<TPx_Form&>(*Hx_TradeMenu) : *Hx_TradeFNpcMenu;
    window.Visible = true;
    ClearPanel();
    Receive(TBodyBuilder(25, c.sub).U8(c.result));
    EXPECT_EQ(Panel(), cp874(c.text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
    EXPECT_FALSE(window.Visible);
  }
}

TEST_F(TradeReplies, ThePartnersOfferFillsItsCellsOnly) {
  THx_TradeMenu& w = *Hx_TradeMenu;
  // Four bytes of money and nothing more: the amount is shown and no cell is filled.
  Receive(TBodyBuilder(25, 3).U32(70));
  EXPECT_EQ(w.PartnerMoney->Text, "70");
  EXPECT_EQ(w.PartnerCells[1]->ItemId, 0u) << "no entry, no cell";
  TBodyBuilder two = TBodyBuilder(25, 3).U32(5);
  Entry(two, 501, 3);
  // The body holds 4 + 2 * 11 + 1 bytes after its codes. The odd byte is too short for a third
  // entry, so cell 3 must stay empty.
  Entry(two, 502, 1).U8(9);  // one byte more than two entries
  Receive(two);
  EXPECT_EQ(w.PartnerCells[1]->ItemId, 501u);
  EXPECT_EQ(w.PartnerCells[1]->Count, 3);
  EXPECT_EQ(w.PartnerCells[1]->Hint, "herb");
  EXPECT_EQ(w.PartnerCells[2]->ItemId, 502u);
  EXPECT_EQ(w.PartnerCells[3]->ItemId, 0u);
  // A shorter offer leaves the cells after it as they were.
  TBodyBuilder one = TBodyBuilder(25, 3).U32(0);
  Entry(one, 502, 2);
  Receive(one);
  EXPECT_EQ(w.PartnerCells[1]->ItemId, 502u);
  EXPECT_EQ(w.PartnerCells[2]->ItemId, 502u);
  // More entries than the 25 cells: the rest are not shown.
  TBodyBuilder many = TBodyBuilder(25, 3).U32(0);
  // The counts run from 1 to 30, so a count of 25 in cell 25 shows that entry n went to cell n and
  // that entries 26 to 30 overwrote nothing there.
  for (int k = 0; k < 30; ++k) Entry(many, 501, uint8_t(k + 1));
  Receive(many);
  EXPECT_EQ(w.PartnerCells[25]->Count, 25);
  // Cells are numbered from 1; cell 0 stays hidden and must not take an entry.
  EXPECT_FALSE(w.PartnerCells[0]->Visible);
  EXPECT_EQ(w.PartnerCells[0]->ItemId, 0u);
}

TEST_F(TradeReplies, ArenaKindsByMap) {
  // The rows sit on the edges of the ranges: 54541 and 54549 give 2 while 54540 and 54550 beside
  // them give 0, and 54555 is a gap between two stretches of kind 1.
  const std::pair<uint16_t, uint8_t> cases[] = {
      {54540, 0}, {54541, 2}, {54545, 2}, {54549, 2}, {54550, 0}, {54551, 1}, {54554, 1},
      {54555, 0}, {54556, 1}, {54559, 1}, {54560, 0}, {0, 0},     {65535, 0}};
  for (const auto& [map, kind] : cases) EXPECT_EQ(TLifeManage::ArenaKind(map), kind) << map;
}

TEST_F(TradeReplies, ArenaNoticesAndTheSurvivorCount) {
  const PanelCase shorts[] = {
      {"closed", Sub(62, 1, 3), "ไม่สามารถเข้าเวทีประลองเพื่อความอยู่รอดชั่วคราว", 2000},
      {"deaths", Sub(62, 1, 4), "จำนวนการตายของท่านถึงขีดจำกัดแล้ว ยินดีต้อนรับมาร่วมท้าทายใหม่ครั้งหน้า", 2000},
      {"not yet", Sub(62, 1, 5), "ยังไม่ถึงกำหนดเวลาเปลี่ยนฉาก", 2000},
      {"signing ended", Sub(62, 1, 6), "เวลาลงชื่อเกาะไถ่ทัณฑ์ยุติแล้ว", 2000},
  };
  for (const PanelCase& c : shorts) {
    SCOPED_TRACE(c.name);
    ClearPanel();
    Receive(c.body);
    EXPECT_EQ(Panel(), cp874(c.text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  }
  // Kinds 3 to 6 speak through the panel alone; 1 and 2 below add chat lines.
  EXPECT_TRUE(Chat().empty());
  ClearPanel();
  for (uint8_t kind : {0, 7, 255}) Receive(Sub(62, 1, kind));
  EXPECT_FALSE(Px_MsgPanel->Visible);
  EXPECT_TRUE(Chat().empty());
  Receive(Sub(62, 1, 1));
  Receive(Sub(62, 1, 2));
  const std::vector<std::string> chat = Chat();
  ASSERT_EQ(chat.size(), 2u);
  EXPECT_NE(chat[0].find(cp874("ได้เริ่มต้นขึ้นแล้ว ผู้เล่นที่ต้องการสมัครเข้าร่วม")), std::string::npos);
  EXPECT_NE(chat[1].find(cp874("ได้ยุติลงแล้ว ขอบคุณทุกท่าน")), std::string::npos);
  // 321 does not fit in one byte, so the check also shows that both bytes of the count are read.
  Receive(TBodyBuilder(62, 2).U16(321));
  EXPECT_EQ(LifeManage->AliveCount, 321);
  Receive(TBodyBuilder(62, 3).U16(5));
  EXPECT_EQ(LifeManage->AliveCount, 321) << "another sub-code is ignored";
}

TEST_F(TradeReplies, TheRankingShowsTheFirstThreeOfAtMost21) {
  TBodyBuilder mixed(53, 11);
  // Each entry is a rank and a name with its length. Rank 4 is dropped, the others appear in the
  // order received (2, 1, 3) without sorting, and an empty name still gets its line.
  mixed.U8(4).LText("Dee").U8(2).LText("Bee").U8(1).LText("").U8(3).LText("Cee");
  Receive(mixed);
  std::vector<std::string> chat = Chat();
  ASSERT_EQ(chat.size(), 3u);
  EXPECT_TRUE(chat[0].ends_with(cp874("อันดับ 2:") + "Bee")) << chat[0];
  EXPECT_TRUE(chat[1].ends_with(cp874("อันดับ 1:"))) << chat[1];
  EXPECT_TRUE(chat[2].ends_with(cp874("อันดับ 3:") + "Cee")) << chat[2];

  TalkMsgForm->List->Messages.clear();
  TBodyBuilder many(53, 11);
  // All 25 entries have rank 1 and would be shown, so 21 lines mean that the reading itself ends
  // after 21 entries.
  for (int k = 0; k < 25; ++k) many.U8(1).LText("A");
  Receive(many);
  EXPECT_EQ(Chat().size(), 21u);

  // A name running past the end takes what is there, and the reading stops.
  TalkMsgForm->List->Messages.clear();
  // The length byte promises 40 characters but five follow.
  Receive(TBodyBuilder(53, 11).U8(2).U8(40).Text("Short"));
  chat = Chat();
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_TRUE(chat[0].ends_with(cp874("อันดับ 2:") + "Short")) << chat[0];
}

// Every reply of these features cut after each of its bytes: each reads what is there (the rest
// as 0) and nothing outside it.
TEST_F(TradeReplies, CutRepliesReadNothingOutside) {
  TBodyBuilder offer = TBodyBuilder(25, 3).U32(12);
  for (int k = 0; k < 3; ++k) Entry(offer, 501, 2);
  TBodyBuilder ranking(53, 11);
  ranking.U8(1).LText("Ann").U8(2).LText("Bob");
  const std::vector<std::string> replies = {
      TBodyBuilder(25, 1).I32(77),  TBodyBuilder(25, 2).U8(4),  offer,
      TBodyBuilder(25, 10).I32(77), TBodyBuilder(25, 11).U8(9), TBodyBuilder(27, 1).U8(3),
      TBodyBuilder(62, 1).U8(1),    TBodyBuilder(62, 2).U16(9), ranking};
  // The cuts start at 2 because the first two bytes are the codes that choose the handler. The
  // last cut is the whole reply, which is why the checks after the loop can expect complete
  // results.
  for (const std::string& body : replies)
    for (size_t n = 2; n <= body.size(); ++n) {
      SCOPED_TRACE(std::to_string(uint8_t(body[0])) + "/" + std::to_string(uint8_t(body[1])) +
                   " cut to " + std::to_string(n));
      Receive(body.substr(0, n));
    }
  EXPECT_EQ(Hx_TradeMenu->PartnerCells[3]->ItemId, 501u);
  EXPECT_EQ(LifeManage->AliveCount, 9);
}
}  // namespace
}  // namespace trade_replies_test
