// The stall replies as the dispatcher hands them on: a stall's goods (23/33)
// with the description rows of their items, the sale notice of the own stall
// (23/34), the stall permit (11/12); and every one of them cut at every length
// or lying about its entries reads nothing outside its bytes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "fight/calculator.h"
#include "items/buy_vender_menu.h"
#include "items/item_table.h"
#include "items/stall_goods_list.h"
#include "items/vender_menu.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "ui/char_msg.h"
#include "ui/editor.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace stall_replies_test {
namespace {
using table_rows::Item;
using table_rows::ItemFile;

// Weapon and Worn both get Kind 2 below, so the different condition wording expected for Worn
// comes from its id or its condition value, not from the kind.
constexpr uint16_t Sword = 601, Fire = 602, Weapon = 603, Letter = 604, Plain = 605, Worn = 23023;

// An item with its two effects (kind and value at offsets 32/38 and 34/42).
TRecordBuilder Effects(uint16_t id, uint16_t k1, uint32_t v1, uint16_t k2, uint32_t v2) {
  TRecordBuilder r = Item(id).Name("sword").Kind(9);
  // The two 16-bit kinds lie side by side, followed by the two 32-bit values, so the writes
  // alternate between the pairs. A value is shown relative to 100: in the cases below 112 reads
  // +12 and 95 reads -5.
  return r.U16(32, k1).U32(38, v1).U16(34, k2).U32(42, v2);
}

class StallReplies : public DispatcherTest {
 protected:
  // The base set-up runs first, and FItem is set up before its records are read through it.
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(FItem);
    Own(Hx_BuyVenderMenu);
    Own(Hx_VenderMenu);
    TRecordBuilder letter = Item(Letter).Name("letter").Category(20).Kind(9);
    // The last description case expects exactly this text, without the leading blank that the
    // built descriptions have.
    letter.Short(115, "a sealed letter", 60);
    // The table comes from bytes in memory. The torch's 3 at offset 98 shows as the same element
    // word that a2 = 3 gives in the cases, and the stone's 12 at offset 83 becomes its level
    // limit.
    FItem->ReadRecords(
        ItemFile()
            .Add(Effects(Sword, 210, 112, 211, 95))
            .Add(TRecordBuilder(Item(Fire).Name("torch").Kind(9)).U8(98, 3).U32(99, 100))
            .Add(Item(Weapon).Name("blade").Kind(2))
            .Add(Item(Worn).Name("pick").Kind(2))
            .Add(letter)
            .Add(TRecordBuilder(Item(Plain).Name("stone").Kind(9)).U8(83, 12))
            .Bytes());
  }
  // One goods entry: slot, item, count, a1, price, a2, a3, a4, points.
  static TBodyBuilder& Entry(TBodyBuilder& b, uint8_t slot, uint16_t id, uint8_t count, uint8_t a1,
                             int32_t price, uint8_t a2 = 0, uint8_t a3 = 0, uint8_t a4 = 0,
                             uint32_t points = 0) {
    // An entry takes 1+2+1+1+4+1+1+1+4 = 16 bytes; the partial entry in the last test is one byte
    // short of that.
    return b.U8(slot).U16(id).U8(count).U8(a1).I32(price).U8(a2).U8(a3).U8(a4).U32(points);
  }
  // The head is 2 command bytes, 4 for the seller and 12 more, 18 in all; entries are appended
  // straight after it.
  static TBodyBuilder Goods(uint32_t seller) {
    TBodyBuilder b(23, 33);
    b.U32(seller);
    for (int i = 0; i < 12; ++i) b.U8(0xEE);  // not read
    return b;
  }
  // The list keeps its text in code page 874, so it is converted to UTF-8 to compare with the
  // literals here. A missing row gives "(none)", which stays distinct from a row whose description
  // is empty.
  static std::string Description(size_t line) {
    const auto& info = Hx_BuyVenderMenu->GoodsList->InfoStr;
    return line < info.size() ? Cp874ToUtf8(info[line]) : "(none)";
  }
};

struct TDescriptionCase {
  const char* name;
  uint16_t id;
  // a1 is the condition, a2 the added attribute and a3 its value around 100 (107 reads +7). a4
  // picks the word for the resistance: 0 reads as none, and 9, which has no word, is shown as the
  // number itself.
  uint8_t a1, a2, a3, a4;
  uint8_t level;  // the points give this level
  const char* text;
};

TEST_F(StallReplies, GoodsLinesDescribeTheirItems) {
  const TDescriptionCase cases[] = {
      {"two effects", Sword, 0, 0, 0, 0, 0, " โจมตี+12 ป้องกัน-5"},
      {"the element with the level", Fire, 0, 0, 0, 0, 2, " ไฟ:+2 "},
      {"another attribute above 100", Sword, 0, 3, 107, 0, 0, " โจมตี+12 ป้องกัน-5คุณสมบัติอื่น:ไฟ+7"},
      {"another attribute below 100", Sword, 0, 1, 95, 0, 0, " โจมตี+12 ป้องกัน-5คุณสมบัติอื่น:ดิน-5"},
      {"condition 175 on a weapon", Weapon, 175, 0, 0, 0, 0, " พอใช้ ต่อต้านไม่มี"},
      {"condition 250", Weapon, 250, 0, 0, 2, 0, " เสียแล้ว ต่อต้านลมสลาตัน"},
      {"condition 0", Weapon, 0, 0, 0, 171, 0, " ดี ต่อต้านถูกพิษ"},
      {"condition 50 of a used tool", Worn, 50, 0, 0, 9, 0, " ใช้ไปแล้ว ต่อต้าน9"},
      {"condition 100 of a weapon", Weapon, 100, 0, 0, 0, 0, " ดี ต่อต้านไม่มี"},
      {"the level limit", Plain, 0, 0, 0, 0, 0, " จำกัดระดับ12"},
      {"a letter's own text", Letter, 0, 0, 0, 0, 0, "a sealed letter"},
  };
  for (const TDescriptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TBodyBuilder b = Goods(3003);
    // The reply carries skill points and the client turns them back into a level, so the points
    // are computed from the wanted level. Level 0 is sent as 0 points without asking the
    // calculator.
    const uint32_t points = c.level == 0 ? 0 : TCalculator::SkillPointsToLevel(c.id, c.level);
    Entry(b, 4, c.id, 1, c.a1, 10, c.a2, c.a3, c.a4, points);
    Receive(b);
    // Stops here if no row arrived, because Records[0] could still hold the entry of the case
    // before.
    ASSERT_EQ(Hx_BuyVenderMenu->GoodsList->GetCount(), 1);
    EXPECT_EQ(Hx_BuyVenderMenu->Records[0].A5, c.level);
    EXPECT_EQ(Description(0), c.text);
  }
}

TEST_F(StallReplies, AGoodsReplyFillsTheListAndShowsTheWindow) {
  TBodyBuilder b = Goods(3003);
  Entry(b, 4, Sword, 3, 0, 7);
  Entry(b, 9, Plain, 20, 0, 150);
  // The quantity and the selection are set to values other than their defaults, so the checks can
  // tell that the reply resets the first and leaves the second.
  Hx_BuyVenderMenu->QuantityEditor->SetText("12");
  Hx_BuyVenderMenu->Selected = 1;
  Receive(b);
  const THx_BuyVenderMenu& w = *Hx_BuyVenderMenu;
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.SellerId, 3003u);
  EXPECT_EQ(w.QuantityEditor->Text, "1");
  EXPECT_EQ(w.Selected, 1) << "a new reply keeps the selection";
  EXPECT_EQ(w.GoodsList->Lines, (std::vector<std::string>{" ", " "}));
  EXPECT_EQ(w.GoodsList->nameStr, (std::vector<std::string>{"sword", "stone"}));
  EXPECT_EQ(w.GoodsList->PriceStr, (std::vector<std::string>{"7", "150"}));
  EXPECT_EQ(w.Records[1].Slot, 9);
  EXPECT_EQ(w.Records[1].Count, 20);
  EXPECT_EQ(w.Records[1].Price, 150);

  // A reply of its 18 bytes alone empties the list and still shows the window.
  Hx_BuyVenderMenu->Hide();
  Receive(Goods(3004));
  EXPECT_TRUE(w.Visible);
  // An empty list also has to make Goods(0) null, so that a row kept as selected does not lead to
  // an old record.
  EXPECT_EQ(w.GoodsList->GetCount(), 0);
  EXPECT_EQ(w.Goods(0), nullptr);
  EXPECT_EQ(w.SellerId, 3004u);
}

TEST_F(StallReplies, GoodsPastTheTenRecordsAreNotShown) {
  TBodyBuilder b = Goods(3003);
  // Slot and count follow k, so the last record holding slot 10 shows that entries 11 and 12 were
  // dropped and the first ten kept in order.
  for (uint8_t k = 1; k <= 12; ++k) Entry(b, k, Plain, k, 0, k);
  Receive(b);
  EXPECT_EQ(Hx_BuyVenderMenu->GoodsList->GetCount(), 10);
  EXPECT_EQ(Hx_BuyVenderMenu->Records[9].Slot, 10);
}

TEST_F(StallReplies, ASaleNoticeAddsAChatLineAndTheIncome) {
  Player->Id = 4001;
  Receive(TBodyBuilder(23, 34).U8(1).U16(Plain).U8(3).I32(150));
  ASSERT_FALSE(TalkMsgForm->List->Messages.empty());
  const auto& line = TalkMsgForm->List->Messages.back();
  EXPECT_EQ(line.Text, cp874("(ขายออก)") + "stone 3 " + cp874("อัน"));
  // The amount is added as sent and not multiplied by the count of 3. The second notice, of kind
  // 2, adds its 50 as well although it writes no chat line: 150 + 50 = 200.
  EXPECT_EQ(Hx_VenderMenu->Income, 150);
  const size_t lines = TalkMsgForm->List->Messages.size();
  Receive(TBodyBuilder(23, 34).U8(2).U16(Plain).U8(3).I32(50));
  EXPECT_EQ(TalkMsgForm->List->Messages.size(), lines) << "another kind has no text";
  EXPECT_EQ(Hx_VenderMenu->Income, 200);
}

TEST_F(StallReplies, APermitInTheFutureShowsItsEnd) {
  // 2100/01/02 03:04 local time.
  const double future = 73052 + (3 * 60 + 4) / 1440.0;
  // The value counts days from 1899-12-30 with the time of day as the fraction: 73052 is 2 January
  // 2100, and 184/1440 of a day is 03:04.
  Receive(TBodyBuilder(11, 12).Double(future));
  EXPECT_EQ(Hx_VenderMenu->PermitEnd, future);
  ASSERT_TRUE(Px_MsgPanel->Visible);
  std::string shown = ShownText(*Px_MsgPanel);
  std::erase(shown, '\r');
  EXPECT_EQ(shown, cp874("ได้รับอนุญาตให้ตั้งแผงถึงวันที่:") + "2100/01/02 03:04");
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 5000u);
  Px_MsgPanel->Hide();
  Receive(TBodyBuilder(11, 12).Double(Now() - 1));
  EXPECT_FALSE(Px_MsgPanel->Visible) << "a permit that has ended shows nothing";
}

TEST_F(StallReplies, CutAndLyingRepliesReadNothingOutside) {
  TBodyBuilder goods = Goods(3003);
  Entry(goods, 4, Sword, 3, 0, 7);
  Entry(goods, 5, Weapon, 1, 175, 9, 2, 120, 1, 99);
  const std::vector<std::string> replies = {goods,
                                            TBodyBuilder(23, 34).U8(1).U16(Plain).U8(3).I32(150),
                                            TBodyBuilder(11, 12).Double(73052)};
  for (const std::string& body : replies)
    for (size_t n = 2; n <= body.size(); ++n) {
      SCOPED_TRACE(std::to_string(uint8_t(body[0])) + "/" + std::to_string(uint8_t(body[1])) +
                   " cut to " + std::to_string(n));
      // The goods body has 18 + 2 * 16 = 50 bytes, so the cuts pass through the head, both entries
      // and their exact borders. Cutting starts at 2 to keep the command pair whole.
      Receive(body.substr(0, n));
    }
  // The last goods reply of the loop was the uncut one, and the two other kinds of reply leave the
  // list alone.
  EXPECT_EQ(Hx_BuyVenderMenu->GoodsList->GetCount(), 2);
  // A partial entry after whole ones is no entry; the price of a stone that no table holds.
  Receive(goods.Bytes() + std::string(15, '\x01'));
  EXPECT_EQ(Hx_BuyVenderMenu->GoodsList->GetCount(), 2);
  TBodyBuilder unknown = Goods(1);
  Entry(unknown, 1, 9999, 1, 0, 1);
  // An id that the table lacks still gets a row, with an empty description.
  Receive(unknown);
  EXPECT_EQ(Description(0), "");
  // Odd permit values: not a number, infinite, past year 9999.
  for (double v :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
    // The uncut permit of the loop above has opened the panel, so it is hidden before each value;
    // otherwise the check would see the old message.
    Px_MsgPanel->Hide();
    Receive(TBodyBuilder(11, 12).Double(v));
    EXPECT_FALSE(Px_MsgPanel->Visible);
  }
}
}  // namespace
}  // namespace stall_replies_test
