// The point shop over the scripted server's socket: the goods file written in its own format
// gives the index, the categories and the pages; the server opens the shop with the balance;
// clicks and double clicks go through the display, what the shop sends arrives as bytes, and the
// server's answers come back as real bodies.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fight/fight_field.h"
#include "games/gs_form.h"
#include "items/equip_image.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/player/player.h"

namespace point_shop_test {
namespace {
// Drives the point shop from goods file to server reply. The fixture writes item, goods and
// picture files before the client starts, so the goods index and the shop window are filled by the
// client's own reading. A test opens the shop with a 66/2 body carrying the balance, clicks on the
// display, and then checks the window's fields, the shown pixels or the bytes the server received.
// Messages from the server take effect some frames later, so a test waits for their result before
// it checks anything else. The goods index, the player's balance and the bag are shared client
// state that carries over between the cases of a table-driven test.
constexpr int32_t ShopOwnId = 7601;
// Herbs 1..15 in category 1, sub-category 1: herb p costs 10 p, herb 2 is never sold out and
// herb 3 is sold out.
constexpr uint16_t FirstHerb = 21301;
// The goods file never names this item; the shop itself puts it in the row of an empty
// sub-category. It needs a record in the item file so that the row has a name to show.
constexpr uint16_t Placeholder = 65500;
constexpr uint16_t Filler = 21401;  // 25 of them fill the bag

uint8_t HerbStock(int32_t p) {
  return p == 2 ? 255 : p == 3 ? 0 : 20;
}

class PointShop : public ItemsSocketTest {
 protected:
  PointShop() : ItemsSocketTest(ShopOwnId) {}
  void Prepare() override {
    using namespace table_rows;
    // The item file has to hold the herbs, the placeholder and the fillers, because the shop's
    // rows take their names from it. Herb p has id FirstHerb + p - 1, so herb 15 is 21315.
    TRecordFileWriter items = ItemFile();
    for (int32_t p = 1; p <= 15; ++p)
      items.Add(Item(uint16_t(FirstHerb + p - 1)).Name("herb" + std::to_string(p)).Picture(500));
    items.Add(Item(Placeholder).Name("nothing").Picture(500));
    for (int32_t n = 0; n < 25; ++n)
      items.Add(Item(uint16_t(Filler + n)).Name("filler" + std::to_string(n)));
    folder_.Write("Data/Item.Dat", items.Bytes());
    TRecordFileWriter goods(11);
    // The arguments are category, sub-category, position, item, price, amount and stock. Position
    // 2 therefore becomes item 21302 at price 20, with amount 2 % 3 + 1 = 3 and stock 255.
    for (int32_t p = 1; p <= 15; ++p)
      goods.Add(ShopGoods(1, 1, uint8_t(p), uint16_t(FirstHerb + p - 1), uint16_t(10 * p),
                          uint8_t(p % 3 + 1), HerbStock(p)));
    // Sub-category 2 stays empty; 3 has one goods, so that the button of 2 shows.
    goods.Add(ShopGoods(1, 3, 1, FirstHerb, 5));
    // Category 3 holds one goods written twice; 2 only a goods at position 101; 19 is no
    // category.
    goods.Add(ShopGoods(3, 1, 1, FirstHerb, 7));
    // Same category, sub-category and position as the record before it, with another item, so a
    // test can tell which of the two is kept.
    goods.Add(ShopGoods(3, 1, 1, uint16_t(FirstHerb + 1), 8));
    goods.Add(ShopGoods(2, 1, 101, FirstHerb, 7));
    goods.Add(ShopGoods(19, 1, 1, FirstHerb, 7));
    folder_.Write("Data/GS.Dat", goods.Bytes());
    // The goods table is read from the working folder, as the client's start reads it.
    working_.emplace(folder_.Path());
    std::vector<PackMember> pictures;
    // Categories 2 and 4 get a button picture although they have no goods the index counts. Their
    // hidden buttons thus show that the index decides, not a missing picture.
    for (int32_t c = 1; c <= 4; ++c)
      pictures.push_back(
          {"btn_GS_" + std::to_string(c) + "_0.bmp", EncodeSolidBmp(51, 90, 0x404040)});
    for (int32_t s = 1; s <= 3; ++s)
      pictures.push_back(
          {"btn_GS_1_" + std::to_string(s) + ".bmp", EncodeSolidBmp(51, 90, 0x606060)});
    pictures.push_back({"btn_GS_3_1.bmp", EncodeSolidBmp(51, 90, 0x606060)});
    pictures.push_back({"Arrow_L2.bmp", EncodeSolidBmp(27, 57, 0x808080)});
    pictures.push_back({"Arrow_R2.bmp", EncodeSolidBmp(27, 57, 0x808080)});
    pictures.push_back({"btn_ok.bmp", EncodeSolidBmp(70, 75, 0x808080)});
    pictures.push_back({"btn_cancel.bmp", EncodeSolidBmp(70, 75, 0x808080)});
    pictures.push_back({"btn_Renew.bmp", EncodeSolidBmp(70, 75, 0x808080)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  // The working folder is given back after the base class has finished, so it stays in place for
  // the whole of the base teardown.
  void TearDown() override {
    ItemsSocketTest::TearDown();
    working_.reset();
  }
  TUb_GSForm& Shop() { return *Ub_GSForm; }
  // Waits for the balance as well as the window. When the shop is already open, Visible is true at
  // once and would not show that the new balance has been read. A failed wait ends this helper,
  // not the test that called it.
  void Open(int32_t balance) {
    server_->Reply(TBodyBuilder(66, 2).U32(uint32_t(balance)));
    ASSERT_TRUE(
        Settled([this, balance] { return Shop().Visible && Player->ShopPoints == balance; }));
    Frame();
  }
  // Rows count from 0 and are 32 pixels high, so the click lands in the middle of one: row 2 is
  // hit at y = 80.
  void DoubleClickRow(int32_t row) { DoubleClickOn(Shop().List, 200, 32 * row + 16); }
  // The result covers the whole test so far, not just what came since the last call, so later
  // expectations repeat the earlier requests.
  std::vector<std::string> Requests(uint8_t sub) {
    return ReceivedUpToFence([sub](const std::string& b) {
      return b.size() >= 2 && uint8_t(b[0]) == 66 && uint8_t(b[1]) == sub;
    });
  }
  static std::string Page(uint8_t c, uint8_t s, uint8_t page) {
    return TBodyBuilder(66, 2).U8(c).U8(s).U8(page);
  }
  // The pixels of the colour in the name column of a row, as the display shows them.
  int32_t NamePixels(int32_t row, uint16_t colour) {
    const TPoint at = Shop().List.GetScreenPos();
    int32_t n = 0;
    // Row 2 covers the 32 lines from y offset 64 to 95. The comparison is exact, so a pixel of a
    // blended shade does not count.
    for (int32_t y = at.Y + 32 * row; y < at.Y + 32 * row + 32; ++y)
      for (int32_t x = at.X + 75; x < at.X + 200; ++x) n += Shown().Pixel(x, y) == colour;
    return n;
  }
  // Optional because the folder is entered in the middle of Prepare, once the tables are written,
  // and left in TearDown.
  std::optional<ScopedWorkingFolder> working_;
};

TEST_F(PointShop, TheGoodsFileGivesTheIndexAndTheCategoriesItFills) {
  EXPECT_EQ(GoodsIndex.Count(1, 1), 15);
  EXPECT_EQ(GoodsIndex.Count(1, 2), 0);
  EXPECT_EQ(GoodsIndex.Count(3, 1), 2) << "a record written twice is counted twice";
  EXPECT_EQ(GoodsIndex.At(3, 1, 1)->ItemId, FirstHerb + 1) << "the later record holds";
  EXPECT_EQ(GoodsIndex.Count(2, 1), 0) << "position 101 is nowhere";
  EXPECT_EQ(GoodsIndex.At(19, 1, 1), nullptr);
  EXPECT_EQ(GoodsIndex.At(2, 1, 101), nullptr);
  EXPECT_EQ(GoodsIndex.At(1, 1, 2)->Price, 20);
  EXPECT_EQ(GoodsIndex.At(1, 1, 2)->Amount, 3);
  EXPECT_EQ(GoodsIndex.At(1, 1, 3)->Stock, 0);
  Open(100);
  const std::vector<bool> categories{
      Shop().CategoryButtons[1].Visible, Shop().CategoryButtons[2].Visible,
      Shop().CategoryButtons[3].Visible, Shop().CategoryButtons[4].Visible,
      Shop().CategoryButtons[5].Visible};
  EXPECT_EQ(categories, (std::vector<bool>{true, false, true, false, false}));
  const std::vector<bool> subs{
      Shop().SubCategoryButtons[1].Visible, Shop().SubCategoryButtons[2].Visible,
      Shop().SubCategoryButtons[3].Visible, Shop().SubCategoryButtons[4].Visible};
  EXPECT_EQ(subs, (std::vector<bool>{true, true, true, false}));
  // Fifteen goods at ten a page make two pages, the second with five rows.
  EXPECT_EQ(Shop().PageCount, 2);
  EXPECT_EQ(Shop().List.Names.size(), 10u);
  EXPECT_EQ(Shop().List.Names.front(), "herb1");
}

TEST_F(PointShop, TheArrowsStopAtTheEndsAndOnePageIsAskedForOnceInFiveSeconds) {
  Open(100);
  ClickOn(Shop().NextButton);
  EXPECT_EQ(Shop().Page, 2);
  EXPECT_EQ(Shop().List.Names,
            (std::vector<std::string>{"herb11", "herb12", "herb13", "herb14", "herb15"}));
  // At an end the page stays but the click still counts as asking for it. The four clicks ask for
  // pages 2, 2, 1, 1; the repeats are held back, while page 1 after page 2 goes out at once
  // because it is a different page. Opening the shop sends no page request of its own.
  ClickOn(Shop().NextButton);
  EXPECT_EQ(Shop().Page, 2) << "the arrow stops at the last page";
  ClickOn(Shop().PreviousButton);
  ClickOn(Shop().PreviousButton);
  EXPECT_EQ(Shop().Page, 1) << "and at the first";
  // The second click on each arrow asked for the page it had just asked for.
  EXPECT_EQ(Requests(2), (std::vector<std::string>{Page(1, 1, 2), Page(1, 1, 1)}));
  // The test's clock is moved on, so the five seconds pass without a real wait.
  clock_->Advance(5000);
  ClickOn(Shop().PreviousButton);
  EXPECT_EQ(Requests(2), (std::vector<std::string>{Page(1, 1, 2), Page(1, 1, 1), Page(1, 1, 1)}))
      << "five seconds later the same page goes out again";
}

TEST_F(PointShop, AnEmptySubCategoryShowsItsOnePlaceholderRowInRed) {
  Open(100);
  ClickOn(Shop().SubCategoryButtons[2], 20, 10);
  EXPECT_EQ(Shop().SubCategory, 2);
  Frame();
  EXPECT_EQ(Shop().PageCount, 1);
  EXPECT_EQ(Shop().List.Names, (std::vector<std::string>{"nothing"}));
  EXPECT_EQ(Shop().List.Prices, (std::vector<std::string>{"0"}));
  EXPECT_EQ(Shop().List.Stocks, (std::vector<std::string>{"0"}));
  // Icons count from 1 while Names, Prices and Stocks count from 0, so this is the icon of the
  // first row.
  EXPECT_EQ(Shop().List.Icons[1]->ItemId, Placeholder);
  EXPECT_GT(NamePixels(0, 0xF800), 0) << "the placeholder's name is red";
  DoubleClickRow(0);
  Frame();
  EXPECT_FALSE(Shop().Amount->Visible);
  EXPECT_TRUE(Requests(1).empty());
}

TEST_F(PointShop, StockShowsUnlimitedOrSoldOut) {
  Open(100);
  EXPECT_EQ(Shop().List.Stocks[1], "255");
  EXPECT_EQ(Shop().List.Stocks[2], "0");
  EXPECT_GT(NamePixels(2, 0xF800), 0) << "sold out: the name in red";
  EXPECT_EQ(NamePixels(0, 0xF800), 0);
  EXPECT_EQ(NamePixels(1, 0xF800), 0);
  // The server's page stock replaces the entries' stock: herb 1 sold out, herb 3 back.
  server_->Reply(TBodyBuilder(66, 1).U8(1).U8(1).U8(1).U8(0).U8(255).U8(4));
  // The body names category 1, sub-category 1 and page 1, then gives stocks from position 1 on: 0,
  // 255, 4. Waiting for the last byte given means the earlier ones have been read too.
  ASSERT_TRUE(Settled([] { return GoodsIndex.At(1, 1, 3)->Stock == 4; }));
  Frame();
  EXPECT_GT(NamePixels(0, 0xF800), 0);
  EXPECT_EQ(NamePixels(2, 0xF800), 0);
  EXPECT_EQ(GoodsIndex.At(1, 1, 4)->Stock, 0) << "the body ended: its stock read as 0";
}

struct TBuyCase {
  const char* name;
  int32_t row;
  int32_t balance;
  // The bag is never emptied again, so cases with a full bag must come after those that need a
  // free slot.
  bool bagFull;
  const char* refusal;  // null: the dialog opens
};

TEST_F(PointShop, ThePurchaseIsRefusedForThePointsThenTheStockThenTheBag) {
  // Row 0 costs 10 and row 2, the sold-out herb, costs 30. Balance 29 on row 2 breaks two rules at
  // once, and the text shown tells which is checked first. Neighbouring cases use different
  // balances, so the wait in Open cannot be met by the value left from the case before.
  const std::vector<TBuyCase> cases{
      {"a price one above the balance", 0, 9, false, "คะแนนไม่พอ"},
      {"a price equal to the balance", 0, 10, false, nullptr},
      {"sold out", 2, 30, false, "ขายหมดแล้ว"},
      {"the points before the stock", 2, 29, false, "คะแนนไม่พอ"},
      {"a full bag", 0, 10, true, "ที่ว่างบนตัวไม่พอ"},
      {"the stock before the bag", 2, 30, true, "ขายหมดแล้ว"},
      {"the points before the bag", 0, 9, true, "คะแนนไม่พอ"},
  };
  bool filled = false;
  for (const TBuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.bagFull && !filled) {
      // Twenty-five different items take a slot each; a first free slot of 0 means there is none.
      for (int32_t s = 0; s < 25; ++s) server_->Reply(BagAdd(uint16_t(Filler + s), 1));
      ASSERT_TRUE(Settled([] { return ThingManage->FirstFreeBagSlot() == 0; }));
      filled = true;
    }
    Open(c.balance);
    // Without this, a refusal left from the case before could pass for this one's.
    ClearPanel();
    DoubleClickRow(c.row);
    Frame();
    if (c.refusal) {
      EXPECT_EQ(Panel(), cp874(c.refusal));
      EXPECT_FALSE(Shop().Amount->Visible);
    } else {
      EXPECT_TRUE(Shop().Amount->Visible);
      ClickOn(Shop().Amount->CancelButton);
      EXPECT_FALSE(Shop().Amount->Visible);
    }
  }
  EXPECT_TRUE(Requests(1).empty());
}

TEST_F(PointShop, OkSendsTheGoodsOfThePositionAndTheServerAnswers) {
  Open(100);
  DoubleClickRow(1);
  ASSERT_TRUE(Shop().Amount->Visible);
  EXPECT_EQ(Shop().Amount->ItemName, "herb2");
  EXPECT_EQ(Shop().Amount->AmountText, "3");
  EXPECT_EQ(Shop().Amount->PriceText, "20");
  EXPECT_EQ(Shop().Amount->Top, 3 * 32);
  ClickOn(Shop().Amount->OkButton);
  EXPECT_FALSE(Shop().Amount->Visible);
  // The request carries category 1, sub-category 1, position 2, the item and the price 20. The
  // amount 3 shown in the dialog is not sent.
  EXPECT_EQ(
      Requests(1),
      (std::vector<std::string>{TBodyBuilder(66, 1).U8(1).U8(1).U8(2).U16(FirstHerb + 1).U16(20)}));
  EXPECT_EQ(Player->ShopPoints, 100) << "the client changes no balance itself";
  server_->Reply(TBodyBuilder(66, 3).U16(FirstHerb + 1).U32(80).U8(1));
  ASSERT_TRUE(Settled([] { return Player->ShopPoints == 80; }));
  const std::string news = cp874("ยินดีด้วย ");
  server_->Reply(TBodyBuilder(66, 24).U8(1).U16(FirstHerb + 1).U8(3));
  server_->Reply(TBodyBuilder(66, 24).U8(1).U16(FirstHerb + 1).U8(3).Text(news));
  ASSERT_TRUE(Settled([] { return !TalkMsgForm->List->Messages.empty(); }));
  const size_t lines = TalkMsgForm->List->Messages.size();
  EXPECT_NE(TalkMsgForm->List->Messages.back().Text.find(news + cp874("ได้รับ") + "herb2" + "3" +
                                                         cp874("อัน")),
            std::string::npos);
  // Sent again now that the number of lines is known. No change is expected, so there is nothing
  // to wait for and Idle gives the message time to be handled.
  server_->Reply(TBodyBuilder(66, 24).U8(1).U16(FirstHerb + 1).U8(3));
  Idle();
  EXPECT_EQ(TalkMsgForm->List->Messages.size(), lines) << "no text after the count: no line";
}

TEST_F(PointShop, AFightClosesTheShopAndItsDialogWithTheFightText) {
  Open(100);
  DoubleClickRow(0);
  ASSERT_TRUE(Shop().Amount->Visible);
  ClearPanel();
  server_->Reply(FightStartMessage(3, 0, {CellCombatant(1, 2, ShopOwnId, 2, 2, 90)}));
  ASSERT_TRUE(FramesUntil([this] { return !Shop().Visible; }));
  EXPECT_FALSE(Shop().Amount->Visible);
  EXPECT_EQ(Panel(), cp874("ในระหว่างการต่อสู้ไม่สามารถซื้อไอเท็มจำลอง"));
  EXPECT_TRUE(Requests(1).empty());
}

// Bodies the server sends unasked, with the panel text expected after each.
struct TReplyCase {
  const char* name;
  std::string body;
  std::string text;  // empty: nothing shown
};

TEST_F(PointShop, TheRepliesShowTheirTexts) {
  const std::vector<TReplyCase> cases{
      {"66/3 result 1", TBodyBuilder(66, 3).U16(FirstHerb).U32(5).U8(1), ""},
      {"66/3 result 2", TBodyBuilder(66, 3).U16(FirstHerb + 4).U32(4).U8(2),
       cp874("ซื้อไอเท็มจำลอง[") + "herb5" + cp874("]ล้มเหลว! สาเหตุ:คะแนนที่มีอยู่ไม่พอ")},
      {"66/3 result 3", TBodyBuilder(66, 3).U16(FirstHerb).U32(3).U8(3), ""},
      {"66/4 reason 1", TBodyBuilder(66, 4).U8(1), cp874("Server ยังไม่ว่าง โปรดทดลองใหม่ภายหลัง")},
      {"66/4 reason 2", TBodyBuilder(66, 4).U8(2), cp874("Serverไอเท็มจำลองออฟไลน์ปรับปรุง")},
      {"66/4 reason 3", TBodyBuilder(66, 4).U8(3), cp874("คลังข้อมูลสินค้าไม่สอดคล้อง")},
      {"66/4 reason 4", TBodyBuilder(66, 4).U8(4), cp874("สินค้าจำนวนจำกัดตัดยอดหมดสิ้นแล้ว")},
      {"66/4 reason 5", TBodyBuilder(66, 4).U8(5), ""},
      {"66/1 with page 11", TBodyBuilder(66, 1).U8(1).U8(1).U8(11).U8(9), ""},
      {"66/1 with category 19", TBodyBuilder(66, 1).U8(19).U8(1).U8(1).U8(9), ""},
      {"66/1 with sub-category 10", TBodyBuilder(66, 1).U8(1).U8(10).U8(1).U8(9), ""},
      {"66/1 with page 0", TBodyBuilder(66, 1).U8(1).U8(1).U8(0).U8(9), ""},
  };
  Open(100);
  for (const TReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearPanel();
    server_->Reply(c.body);
    server_->Reply(TBodyBuilder(11, 9));
    // Many cases show nothing, so there is no visible result to wait for; the wait is on the
    // server having nothing left to deliver.
    ASSERT_TRUE(Settled([this] { return !server_->Owes(); }));
    Frame();
    // The panel wraps the long text at its space.
    std::string shown = Panel(), want = c.text;
    std::erase(shown, ' ');
    std::erase(want, ' ');
    EXPECT_EQ(shown, want);
  }
  // The three 66/3 bodies carry 5, 4 and 3. The first two are taken and the third is ignored,
  // which leaves 4.
  EXPECT_EQ(Player->ShopPoints, 4) << "results 1 and 2 set the balance, others not";
  // The out-of-range replies carry stock 9, so a 9 here would mean one of them had been written to
  // the first position.
  EXPECT_EQ(GoodsIndex.At(1, 1, 1)->Stock, 20) << "a page reply out of range changes nothing";
}

TEST_F(PointShop, ACategoryOpensOnItsFirstSubCategoryAndAsksForItsFirstPage) {
  Open(100);
  // Leaves page 1 first, so that page 1 after the category click shows a reset and not the
  // starting value.
  ClickOn(Shop().NextButton);
  ClickOn(Shop().CategoryButtons[3], 20, 10);
  EXPECT_EQ(Shop().Category, 3);
  EXPECT_EQ(Shop().Page, 1);
  EXPECT_TRUE(Shop().CategoryButtons[3].StayDown);
  EXPECT_FALSE(Shop().CategoryButtons[1].StayDown);
  // One row although the index counts two for this sub-category: both records share position 1,
  // and the later one, herb2, is held there.
  EXPECT_EQ(Shop().List.Names, (std::vector<std::string>{"herb2"}));
  EXPECT_EQ(Requests(2), (std::vector<std::string>{Page(1, 1, 2), Page(3, 1, 1)}));
}
}  // namespace
}  // namespace point_shop_test
