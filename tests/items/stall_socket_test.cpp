// The stalls over the scripted server's socket: another player's stall sign
// asks for its goods on a double click (23/32), the goods window buys from
// them (23/33) under its rules; the player's own stall is prepared in its
// window (capacity, style, name and prices), asked for (23/30), opened by the
// server's answer with the sign over the player's head, and closed (23/31).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cross_server.h"
#include "core/frame_globals.h"
#include "games/bee_menu.h"
#include "games/sport_manage.h"
#include "items/buy_vender_menu.h"
#include "items/item_table.h"
#include "items/money_menu.h"
#include "items/stall_goods_list.h"
#include "items/vender_item.h"
#include "items/vender_menu.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace stall_socket_test {
namespace {
using namespace table_rows;

constexpr int32_t StallOwnId = 4001, SellerId = 3003;
// The coat is the one item of Kind 2 here. It does not stack, which the full bag test uses to fill
// one slot per coat.
constexpr uint16_t StallHerb = 501, StallCoat = 502, StallSeal = 503, StallBadge = 505,
                   StallFish = 506, StallSalt = 507;

// The seal and the badge are barred from sale by different fields, a restriction bit and a trade
// flag, so the own stall test meets both causes. Pictures 11 and 12 match the bitmaps that Prepare
// packs.
std::string StallItems() {
  return ItemFile()
      .Add(Item(StallHerb).Name("herb").Picture(12).Kind(9).Category(17))
      .Add(Item(StallCoat).Name("coat").Picture(11).Kind(2))
      .Add(Item(StallSeal).Name("seal").Kind(9).Restrictions(0x02))
      .Add(Item(StallBadge).Name("badge").Kind(9).TradeFlags(0x01))
      .Add(Item(StallFish).Name("fish").Picture(12).Kind(9))
      .Add(Item(StallSalt).Name("salt").Picture(12).Kind(9))
      .Bytes();
}

// The message names no slot; the client puts the item into a free one. The order in which the
// items are sent therefore decides the slots that the tests rely on.
std::string StallBagAdd(uint16_t id, uint8_t count) {
  return TBodyBuilder(23, 6).U16(id).U16(count).U32(0).U32(0);
}

// The full status with no value but the skills given.
std::string StallStatus(uint8_t tradeLevel) {
  // The 113 bytes include the command pair 5/3 and are zero otherwise. The skill entry, a 16-bit
  // id and a level byte, follows directly after them.
  std::string body(113, '\0');
  body[0] = 5;
  body[1] = 3;
  return TBodyBuilder().Text(body).U16(14003).U8(tradeLevel);
}

class StallOverSocket : public ItemsSocketTest {
 protected:
  StallOverSocket() : ItemsSocketTest(StallOwnId) {}
  // Skill 14003 needs a row in the skill table as well as the level in the status message. Panel16
  // is 40 pixels wide, the width that the sign test expects, and Stall1 and Stall6 are the two
  // ends of the style range.
  void Prepare() override {
    folder_.Write("Data/Item.Dat", StallItems());
    TRecordFileWriter skills = SkillFile();
    skills.Add(TSkillRow(14003).Name("Trading").MaxLevel(9));
    folder_.Write("Data/Skill.Dat", skills.Bytes());
    const std::vector<uint8_t> pack = EncodePack({
        {"Panel16.bmp", EncodeSolidBmp(40, 20, 0xC08040)},
        {"12.bmp", EncodeSolidBmp(32, 32, 0x30A040)},
        {"11.bmp", EncodeSolidBmp(32, 32, 0xA06030)},
        {"Stall1.bmp", EncodeSolidBmp(60, 34, 0x805028)},
        {"Stall6.bmp", EncodeSolidBmp(60, 34, 0x285080)},
    });
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    // A failed ASSERT in the base set-up only leaves that function, so without this check the code
    // below would go on without a working connection.
    if (HasFatalFailure()) return;
    // Level 2 of the trading skill makes the stall button appear and limits the stall to 5 stacks.
    server_->Reply(StallStatus(2));
    // The world is ready (5/4): the overlays, the stall signs among them, are drawn.
    server_->Reply(TBodyBuilder(5, 4));
    server_->Reply(TBodyBuilder(26, 4).I32(1000).I32(0));
    for (uint16_t id : {StallHerb, StallCoat, StallSeal, StallBadge, StallFish, StallSalt})
      server_->Reply(StallBagAdd(id, id == StallCoat ? 1 : 5));  // the coat is a single piece
    // The six items fill slots 1 to 6 in the order sent: herb 1, coat 2, seal 3, badge 4, fish 5,
    // salt 6. Waiting for the salt, the last one, means the others are in place too.
    ASSERT_TRUE(Settled([] {
      return Player->Bag[6].Id == StallSalt && Player->Money == 1000 && HumManage->WorldReady;
    }));
  }
  void TearDown() override {
    // The mini-game state is global and one test sets it, so it is cleared here even when that
    // test stops early. The null check covers a set-up that did not get far enough to create it.
    if (SportManage) SportManage->Kind = 0;
    ItemsSocketTest::TearDown();
  }
  // Keeps only the commands 23/30 to 23/33, so other traffic of the client does not disturb the
  // counts.
  std::vector<std::string> StallRequests() const {
    std::vector<std::string> got;
    for (const std::string& f : server_->Received())
      if (f.size() >= 2 && uint8_t(f[0]) == 23 && uint8_t(f[1]) >= 30 && uint8_t(f[1]) <= 33)
        got.push_back(f);
    return got;
  }
  // Waits for at least count requests but returns all of them, so callers compare the exact size
  // to notice one too many. After a timeout the list is shorter, and that comparison also guards
  // the indexing.
  std::vector<std::string> Sent(size_t count) {
    EXPECT_TRUE(FramesUntil([&] { return StallRequests().size() >= count; }));
    return StallRequests();
  }
  // The count is the total since the start of the test, not a difference. The idle time comes
  // first to give an unwanted request the chance to arrive.
  void NothingSentSince(size_t before) {
    Idle();
    EXPECT_EQ(StallRequests().size(), before) << "nothing is sent";
  }
  // Seller, east of the player, keeps the stall "Fresh fish" (23/31: id, title, sign).
  TPlayers& SellerWithStall() {
    TLookMessage seller;
    seller.Id = SellerId;
    seller.MapNo = 1;
    seller.X = 480;
    seller.Y = 340;
    seller.Name = "Seller";
    // The player has to exist before the stall message names its id, so the enter message goes
    // first.
    server_->Reply(OtherEnterMessage(seller));
    server_->Reply(TBodyBuilder(23, 31).I32(SellerId).LText("Fresh fish").U8(1));
    EXPECT_TRUE(Settled([] {
      const TPlayers* p = HumManage->PlayerById(SellerId);
      return p && p->StallGoods != nullptr;
    }));
    TPlayers& p = *HumManage->PlayerById(SellerId);
    // A frame places the sign over the head.
    Frame();
    return p;
  }
  // The goods of Seller's stall: fish at 7 a piece and herbs at 2,000.
  void SellerGoods() {
    TBodyBuilder b(23, 33);
    b.U32(SellerId);
    for (int i = 0; i < 12; ++i) b.U8(0);
    // The slots 3 and 8 differ from the rows 0 and 1, so a purchase that sent the row instead of
    // the slot would show in the request. With 1000 in money four fish cost 28 and can be paid,
    // while one herb at 2000 cannot.
    b.U8(3).U16(StallFish).U8(4).U8(0).I32(7).U8(0).U8(0).U8(0).U32(0);
    b.U8(8).U16(StallHerb).U8(9).U8(0).I32(2000).U8(0).U8(0).U8(0).U32(0);
    server_->Reply(b);
    ASSERT_TRUE(FramesUntil([] { return Hx_BuyVenderMenu->Visible; }));
    Frame();
  }
  // The point inside a goods row, clear of its item cell.
  static void RowPoint(int32_t row, int32_t& dx, int32_t& dy) {
    dx = 200;
    // Rows are 34 pixels high and the point lies near the middle: row 1 gives 34 + 16 = 50.
    dy = 34 * row + 16;
  }
  void ClickRow(int32_t row) {
    int32_t dx = 0, dy = 0;
    RowPoint(row, dx, dy);
    ClickOn(*Hx_BuyVenderMenu->GoodsList, dx, dy);
  }
  // The stall window is reached through the money window, whose stall button depends on the
  // trading skill. The second Ctrl+G toggles the money window again, while the stall window stays
  // open.
  void OpenOwnStallWindow() {
    Input().Key('G', ssCtrl);
    ASSERT_TRUE(FramesUntil([] { return Hx_MoneyMenu->Visible; }));
    ASSERT_TRUE(Hx_MoneyMenu->StallButton->Visible) << "the trading technique shows the button";
    ClickOn(*Hx_MoneyMenu->StallButton);
    ASSERT_TRUE(Hx_VenderMenu->Visible);
    Input().Key('G', ssCtrl);
    Frame();
  }
  // The click gives the field the focus so that the typed text goes there. The old content is
  // cleared first because typing would add to it.
  void Type(TPx_Editor& field, const std::string& text) {
    ClickOn(field);
    field.SetText("");
    Input().Text(text);
    Frame();
  }
};

TEST_F(StallOverSocket, ASellersSignShowsItsGoodsAndTheWindowBuys) {
  TPlayers& seller = SellerWithStall();
  TVenderItem& sign = *seller.StallGoods;
  EXPECT_EQ(sign.StallOwnerId, uint32_t(SellerId));
  EXPECT_EQ(sign.Width, 40) << "the sign takes its picture's size";
  EXPECT_EQ(sign.Left, seller.ScreenX - 60);
  EXPECT_EQ(sign.Top, seller.ScreenY - 120);
  // The double click only asks for the goods; the window appears once the reply of SellerGoods
  // arrives.
  DoubleClickOn(sign, 10, 10);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(23, 32).I32(SellerId).Bytes());

  SellerGoods();
  THx_BuyVenderMenu& w = *Hx_BuyVenderMenu;
  EXPECT_EQ(w.GoodsList->nameStr, (std::vector<std::string>{"fish", "herb"}));
  ClickRow(1);
  EXPECT_EQ(w.Selected, 1);
  ClickOn(*w.BuyButton);
  EXPECT_EQ(Panel(), cp874("เงินทองไม่พอ")) << "a herb costs more than the money";
  ClearPanel();
  ClickRow(0);
  EXPECT_EQ(w.Selected, 0);
  // The quantity starts at 1 after a goods reply, so three clicks make 4.
  for (int i = 0; i < 3; ++i) ClickOn(*w.UpArrow, 4, 4);
  EXPECT_EQ(w.QuantityEditor->Text, "4");
  ClickOn(*w.BuyButton);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  // A purchase names the seller, the slot in the stall and the number of pieces; the price is not
  // sent.
  EXPECT_EQ(got[1], TBodyBuilder(23, 33).I32(SellerId).U8(3).U8(4).Bytes());
  EXPECT_TRUE(w.Visible) << "the window stays open";
  ClickOn(*w.BuyAllButton);
  got = Sent(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], TBodyBuilder(23, 33).I32(SellerId).U8(3).U8(4).Bytes())
      << "the whole stack of 4";
  // A click on the map does not walk while the window is open.
  const int32_t x = Player->X;
  // The click lands on the map outside the window, where it would otherwise make the player walk.
  Input().Move(100, 450);
  Frame();
  Input().Press();
  Input().Release();
  Idle();
  EXPECT_EQ(Player->X, x);
  EXPECT_EQ(StallRequests().size(), 3u) << "after the map click";

  // The double click asks about one piece; a line the money cannot pay is refused.
  int32_t dx = 0, dy = 0;
  RowPoint(1, dx, dy);
  // The money is checked before the question is asked, so the herb at 2000 gives the refusal and
  // the question window stays hidden.
  DoubleClickOn(*w.GoodsList, dx, dy);
  EXPECT_EQ(Panel(), cp874("เงินทองไม่พอ"));
  EXPECT_FALSE(Hx_BeeMenu->Visible);
  RowPoint(0, dx, dy);
  DoubleClickOn(*w.GoodsList, dx, dy);
  EXPECT_EQ(w.Selected, 0);
  ASSERT_TRUE(Hx_BeeMenu->Visible);
  std::string asked = ShownText(*Hx_BeeMenu);
  std::erase(asked, '\r');
  EXPECT_EQ(asked, cp874("ซื้อหรือไม่") + FItem->GetName(StallFish) + cp874("1ชิ้น"));
  NothingSentSince(3);
  // Cancel only closes the question; yes buys one piece of the marked line.
  ASSERT_TRUE(FramesUntil([] { return Hx_BeeMenu->Opened; }));
  ClickOn(*Hx_BeeMenu->CancelButton);
  EXPECT_TRUE(FramesUntil([] { return !Hx_BeeMenu->Visible; }));
  NothingSentSince(3);
  DoubleClickOn(*w.GoodsList, dx, dy);
  ASSERT_TRUE(FramesUntil([] { return Hx_BeeMenu->Visible && Hx_BeeMenu->Opened; }));
  ClickOn(*Hx_BeeMenu->OkButton);
  got = Sent(4);
  ASSERT_EQ(got.size(), 4u);
  // The double click buys a single piece, although the arrows had raised the quantity to 4 before.
  EXPECT_EQ(got[3], TBodyBuilder(23, 33).I32(SellerId).U8(3).U8(1).Bytes())
      << "one piece from the fish's slot";
  EXPECT_TRUE(FramesUntil([] { return !Hx_BeeMenu->Visible; }));
  ClickOn(*w.CloseButton);
  EXPECT_FALSE(w.Visible);
}

TEST_F(StallOverSocket, TheQuantityArrowsStopAtFiftyAndOne) {
  SellerWithStall();
  SellerGoods();
  THx_BuyVenderMenu& w = *Hx_BuyVenderMenu;
  ClickOn(*w.DownArrow, 4, 4);
  EXPECT_EQ(w.QuantityEditor->Text, "1");
  // Starting at 49, the first click reaches 50 and the second must leave it there.
  w.QuantityEditor->SetText("49");
  ClickOn(*w.UpArrow, 4, 4);
  ClickOn(*w.UpArrow, 4, 4);
  EXPECT_EQ(w.QuantityEditor->Text, "50");
}

TEST_F(StallOverSocket, APurchaseIsRefusedInAMiniGameAndWithAFullBag) {
  SellerWithStall();
  SellerGoods();
  THx_BuyVenderMenu& w = *Hx_BuyVenderMenu;
  ClickRow(0);
  SportManage->Kind = 1;
  ClickOn(*w.BuyButton);
  EXPECT_EQ(Panel(), cp874("ขณะนี้งดใช้ Function นี้"));
  SportManage->Kind = 0;
  ClearPanel();
  // Slots 1 to 6 are taken, and 19 coats, one per slot, fill 7 to 25.
  for (uint8_t slot = 7; slot <= 25; ++slot) server_->Reply(StallBagAdd(StallCoat, 1));
  ASSERT_TRUE(FramesUntil([] { return Player->Bag[25].Id != 0; }));
  // The bag already holds a stack of fish, yet buying more fish is refused: a free slot is
  // required whatever the item.
  ClickOn(*w.BuyButton);
  EXPECT_EQ(Panel(), cp874("บนตัวไม่มีที่ว่างสามารถวางสิ่งของที่ซื้อมา"));
  NothingSentSince(0);
}

TEST_F(StallOverSocket, TheOwnStallIsPreparedAskedForOpenedAndClosed) {
  OpenOwnStallWindow();
  THx_VenderMenu& v = *Hx_VenderMenu;
  EXPECT_EQ(v.ShopName(), cp874("การค้าเล็กน้อย"));
  EXPECT_TRUE(v.StallButton->Visible);
  EXPECT_FALSE(v.RestButton->Visible);
  Frame();
  EXPECT_EQ(v.BagCells[1]->ItemId, StallHerb) << "the bag row mirrors the bag";

  // Items that may not be sold.
  ClickOn(*v.BagCells[3]);
  EXPECT_EQ(Panel(), cp874("สิ่งของนี้ห้ามขาย"));
  ClearPanel();
  ClickOn(*v.BagCells[4]);
  EXPECT_EQ(Panel(), cp874("สิ่งของนี้ห้ามขาย"));
  // A refused click must not leave a mark, since the put button works from the marks.
  EXPECT_EQ(v.BagCells[3]->Marked + v.BagCells[4]->Marked, 0);

  // Level 2 of the technique lists 5 stacks: six are refused.
  for (size_t i : {1, 2, 5, 6}) ClickOn(*v.BagCells[i]);
  ClickOn(*v.BagCells[7]);  // an empty cell is marked, but holds no item and so does not count
  // A click cannot mark these two cells, so the marks are set directly. That makes six marked
  // items, slots 1 to 6, one above the limit of 5; the empty cell 7 is not counted.
  v.BagCells[3]->Marked = v.BagCells[4]->Marked = 1;
  ClearPanel();
  ClickOn(*v.PutButton, 6, 6);
  EXPECT_EQ(Panel(), cp874("วิชาค้าขายระดับไม่พอ,ไม่สามารถตั้งวางสิ่งของมากเช่นนี้"));
  // The refusal is for the whole selection: no cell is filled up to the limit.
  EXPECT_EQ(v.StallCells[1]->BagSlot, 0);
  v.BagCells[4]->Marked = 0;
  ClickOn(*v.PutButton, 6, 6);
  // The marked items fill the cells in bag order without gaps, so from here on cell and bag slot
  // differ: slot 5 stands in cell 4 and slot 6 in cell 5. Later checks have to keep the two apart.
  EXPECT_EQ(v.StallCells[1]->BagSlot, 1);
  EXPECT_EQ(v.StallCells[2]->BagSlot, 2);
  EXPECT_EQ(v.StallCells[3]->BagSlot, 3);
  EXPECT_EQ(v.StallCells[4]->BagSlot, 5);
  EXPECT_EQ(v.StallCells[5]->BagSlot, 6);
  EXPECT_EQ(v.StallCells[1]->Hint, "herb");
  EXPECT_EQ(v.BagCells[1]->Marked, 0);

  // Taking the seal back, then putting the herb of slot 1 again: it keeps its cell and its
  // price goes back to 0.
  ClickOn(*v.StallCells[3]);
  ClickOn(*v.TakeButton, 6, 6);
  // Taking an item back leaves a hole and the later cells do not move up.
  EXPECT_EQ(v.StallCells[3]->BagSlot, 0);
  // FindStallCell returns the cell that already lists the bag slot, or else the first empty one.
  // Slot 9 is not listed, so the hole at 3 is found; slot 1 below finds its own cell 1.
  EXPECT_EQ(v.FindStallCell(9), 3) << "the first empty cell";
  Type(*v.PriceFields[1], "40");
  ClickOn(*v.BagCells[1]);
  ClickOn(*v.PutButton, 6, 6);
  // The herb goes back to cell 1 rather than into the hole at cell 3, so one bag slot is never
  // listed twice here.
  EXPECT_EQ(v.StallCells[1]->BagSlot, 1);
  EXPECT_EQ(v.PriceFields[1]->Text, "0");
  EXPECT_EQ(v.FindStallCell(1), 1);

  // The style wraps both ways.
  ClickOn(*v.PreviousPicture, 6, 6);
  // The style runs from 1 to 6: one step back from 1 gives 6 and one step forward from 6 gives 1.
  // The picture is looked up as Stall followed by the style number.
  EXPECT_EQ(v.Style, 6);
  EXPECT_EQ(v.StallPicture, PicDB->GetIndex("Stall6"));
  ClickOn(*v.NextPicture, 6, 6);
  EXPECT_EQ(v.Style, 1);
  EXPECT_EQ(v.StallPicture, PicDB->GetIndex("Stall1"));
  ClickOn(*v.NextPicture, 6, 6);
  EXPECT_EQ(v.Style, 2);

  // The name and the prices.
  Type(*v.ShopNameEditor, "ABCDEFGHIJKLMNO");
  ClearPanel();
  ClickOn(*v.StallButton);
  // The name typed here has 15 letters and is refused; the one with 14 further down is accepted.
  EXPECT_EQ(Panel(), cp874("ชื่อร้านยาวเกินไป"));
  Type(*v.ShopNameEditor, "GM corner");
  ClearPanel();
  ClickOn(*v.StallButton);
  // This name has only 9 characters, so it passes the length check and is refused for its wording.
  EXPECT_EQ(Panel(), cp874("ตัวอักษรที่กรอกใส่มีที่ไม่ถูกกฎอยู่ด้วย "));
  Type(*v.ShopNameEditor, "ABCDEFGHIJKLMN");
  // Cell 3 is empty and needs no price. Cell 5 is left at 0 for now, which is enough to refuse the
  // whole stall.
  Type(*v.PriceFields[1], "40");
  Type(*v.PriceFields[2], "300");
  Type(*v.PriceFields[4], "7");
  ClearPanel();
  ClickOn(*v.StallButton);
  EXPECT_EQ(Panel(), cp874("ราคาไม่สามารถตั้งเป็นศูนย์หยวน")) << "the price of cell 5 is 0";
  NothingSentSince(0);
  Type(*v.PriceFields[5], "123456789");
  ClickOn(*v.StallButton);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  // After the name and the style come pairs of bag slot and price, in cell order. The empty cell 3
  // is skipped, and the price 7 of cell 4 goes with bag slot 5. Neither the item id nor the count
  // is sent.
  EXPECT_EQ(got[0], TBodyBuilder(23, 30)
                        .LText("ABCDEFGHIJKLMN")
                        .U8(2)
                        .U8(1)
                        .I32(40)
                        .U8(2)
                        .I32(300)
                        .U8(5)
                        .I32(7)
                        .U8(6)
                        .I32(123456789)
                        .Bytes());
  EXPECT_TRUE(v.Visible) << "the window waits for the server";

  // The server opens the stall: the window closes and the sign stands over the player.
  server_->Reply(TBodyBuilder(23, 30)
                     .LText("ABCDEFGHIJKLMN")
                     .U8(2)
                     .U8(1)
                     .I32(40)
                     .U8(2)
                     .I32(300)
                     .U8(5)
                     .I32(7)
                     .U8(6)
                     .I32(123456789));
  // The stall counts as open only after this answer, which repeats the body of the request; the
  // window closes and the sign exists from then on.
  ASSERT_TRUE(FramesUntil([] { return Player->StallOpen == 1; }));
  EXPECT_FALSE(v.Visible);
  ASSERT_NE(Player->StallGoods, nullptr);
  Frame();
  TVenderItem& sign = *Player->StallGoods;
  // The own sign has the same offset to the left of the player as the sign of another seller.
  EXPECT_EQ(sign.Left, Player->ScreenX - 60);
  // A double click on the own sign shows the window with the rest button; nothing is sent.
  DoubleClickOn(sign, 10, 10);
  EXPECT_TRUE(v.Visible);
  EXPECT_FALSE(v.StallButton->Visible);
  EXPECT_TRUE(v.RestButton->Visible);
  Frame();
  // The marks now come from the stall's list: slot 1 is on sale, while slot 3 was taken back and
  // stays unmarked.
  EXPECT_EQ(v.BagCells[1]->Marked, 1) << "the bag row shows what is on sale";
  EXPECT_EQ(v.BagCells[3]->Marked, 0);
  EXPECT_EQ(v.StallCells[1]->BagSlot, 1) << "the list is kept while the stall is open";
  ClickOn(*v.StallCells[1]);
  EXPECT_EQ(v.StallCells[1]->Marked, 0) << "no marks while the stall is open";
  NothingSentSince(1);

  // A sale: the chat line and the income.
  server_->Reply(TBodyBuilder(23, 34).U8(1).U16(StallHerb).U8(2).I32(80));
  // Two herbs at 40 make 80, and the message carries that total.
  ASSERT_TRUE(FramesUntil([&] { return v.Income == 80; }));

  ClickOn(*v.RestButton);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  // Closing is a bare command of two bytes, 23 and 31. The window closes right after the click
  // here, whereas for opening it waits for the server.
  EXPECT_EQ(got[1], std::string("\x17\x1F", 2));
  EXPECT_FALSE(v.Visible);
}

struct TStallRefusalCase {
  const char* name;
  // Runs after the loop has set a valid name and a price of 0, so a case only changes what it
  // needs.
  std::function<void()> state;
  const char* text;
  // How long the message panel stays, in milliseconds; the riding refusal is the one with 1500
  // instead of 1200.
  uint32_t ms;
};

// The button stops at the first rule that applies. Cases named "before" set up two reasons at once
// and expect the text of the earlier one, so changing the order of the checks breaks them.
TEST_F(StallOverSocket, TheStallButtonRefusesInItsOrder) {
  OpenOwnStallWindow();
  THx_VenderMenu& v = *Hx_VenderMenu;
  // One herb is listed and its price starts at 0, so a case that passes the checks for state,
  // place, party and name ends at the price unless it sets one.
  ClickOn(*v.BagCells[1]);
  ClickOn(*v.PutButton, 6, 6);
  const char* here = "ไม่สามารถตั้งแผงที่นี่";
  TPlayer& p = *Player;
  // The server number is a global that one case changes, so it is kept here and put back after
  // each case.
  const uint8_t home = ServerNo;
  const TStallRefusalCase cases[] = {
      {"magic bean before riding", [&] { p.FlyState = 1, p.RidingMount = 1; }, "กำลังใช้ปาโต้มาร",
       1200},
      {"riding before the map mode", [&] { p.RidingMount = 1, p.MapMode = 1; },
       "เวลาขี่ม้าไม่สามารถตั้งแผง!ในเวลาขี่ม้าไม่สามารถตั้งแผง", 1500},
      {"the water war's map mode", [&] { p.MapMode = 1; }, here, 1200},
      {"map 12407", [&] { p.MapNo = 12407; }, here, 1200},
      {"map 54520 before the party", [&] { p.MapNo = 54520, p.TeamState = 1; }, here, 1200},
      {"a place without trade", [&] { p.PkMode = 1; }, here, 1200},
      {"a cross-server before the party", [&] { ServerNo = 95, p.TeamState = 2; }, here, 1200},
      {"a party before the name", [&] { p.TeamState = 1, v.ShopNameEditor->SetText(""); },
       "ระหว่างตั้งกลุ่มไม่สามารถตั้งแผง", 1200},
      {"no name", [&] { v.ShopNameEditor->SetText(""); }, "โปรดกรอกใส่ชื่อร้าน", 1200},
      {"a price of 0 before meditation", [&] { p.CultivationShown = 1; },
       "ราคาไม่สามารถตั้งเป็นศูนย์หยวน", 1200},
      {"the automatic walk",
       [&] {
         // With a price of 0 the check before this one would answer. Meditation is switched on
         // too, to show that the automatic walk is tested ahead of it.
         v.PriceFields[1]->SetText("5");
         p.CultivationShown = 1;
         // The server starts the automatic walk for ten minutes (23/39).
         server_->Reply(TBodyBuilder(23, 39).U8(10));
         EXPECT_TRUE(FramesUntil([&] { return p.AutoWalking != 0; }));
       },
       "ในระหว่างเดินแบบอัตโนมัติไม่สามารถตั้งแผง", 1200},
      {"meditation", [&] { v.PriceFields[1]->SetText("5"), p.CultivationShown = 1; },
       "ในระหว่างบำเพ็ญพรตไม่สามารถตั้งแผง", 1200},
  };
  for (const TStallRefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The name and the price are reset before the state is applied, because some states overwrite
    // them.
    v.ShopNameEditor->SetText("shop");
    v.PriceFields[1]->SetText("0");
    c.state();
    ClearPanel();
    ClickOn(*v.StallButton);
    EXPECT_EQ(Panel(), cp874(c.text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
    // The automatic walk was started through a server message and is ended by the player's own
    // method rather than by clearing the field.
    if (p.AutoWalking != 0) p.StopAutoWalk();
    // Everything a case may have set is cleared, since a leftover state would answer in place of
    // the next case's reason.
    p.FlyState = p.RidingMount = p.MapMode = p.TeamState = p.PkMode = 0;
    p.CultivationShown = 0;
    p.MapNo = 1;
    ServerNo = home;
  }
  NothingSentSince(0);
  // Map 12407 refuses the stall but not the window; map 10991 refuses both.
  ClickOn(*v.CancelButton);
  EXPECT_FALSE(v.Visible);
  p.MapNo = 12407;
  Hx_VenderMenu->Toggle();
  EXPECT_TRUE(v.Visible);
  // Closes the window again, so that the check for map 10991 starts from a hidden window and this
  // Toggle is an attempt to open it.
  Hx_VenderMenu->Toggle();
  p.MapNo = 10991;
  ClearPanel();
  Hx_VenderMenu->Toggle();
  EXPECT_FALSE(v.Visible);
  EXPECT_EQ(Panel(), cp874(here));
  p.MapNo = 1;
}
}  // namespace
}  // namespace stall_socket_test
