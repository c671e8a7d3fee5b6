// The sale store and the web sale list over the scripted server's socket: the server opens the
// sale window (23/64); a player of level 20 moves money (26/3, 26/4) and marked stacks (23/40,
// 23/41) between the bag and the store, asks for the web sale list (23/42) or sends the store to
// the web sale (23/44), and each of those blocks the others until the server's 23/65; the list
// (23/63) shows the items with their states, and the get button takes ticked items and money
// back (23/43).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup_windows.h"
#include "items/sale_menu.h"
#include "items/sale_net_menu.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/player/player.h"

namespace sale_store_socket_test {
namespace {
using namespace table_rows;

constexpr int32_t WebSellerId = 4014;
// The tests find these items by bag slot, 1 to 5 in this order. The first two may be sold, the
// last three are refused.
constexpr uint16_t StoreHerb = 501, StoreCoat = 502, Bound = 503, Banner = 504, Retired = 20749;

// The refused items differ in what sets them apart: Bound has a restriction, Banner a category,
// while the row of Retired differs from the herb's only in id, name and picture.
std::string StoreItems() {
  return ItemFile()
      .Add(Item(StoreHerb).Name("herb").Picture(12).Kind(9))
      .Add(Item(StoreCoat).Name("coat").Picture(11).Kind(2))
      .Add(Item(Bound).Name("bound").Picture(13).Kind(9).Restrictions(0x01))
      .Add(Item(Banner).Name("banner").Picture(14).Kind(9).Category(53))
      .Add(Item(Retired).Name("old").Picture(15).Kind(9))
      .Bytes();
}

// The full status with only the level set.
std::string LevelIs(uint8_t level) {
  // The level stands behind 17 bytes of other values (1 + 2 + 2 + 6 * 2), so the zeros must stay
  // to keep it in place.
  TBodyBuilder b(5, 3);
  b.U8(1).U16(100).U16(100);
  for (int i = 0; i < 6; ++i) b.U16(0);
  return b.U8(level);
}
// A record of the web sale list: cell, item, count, four attributes, extra value, state.
TBodyBuilder& WebRecord(TBodyBuilder& b, uint8_t cell, uint16_t id, uint8_t count, uint8_t state) {
  // A record takes 13 bytes. The attributes go out lowest byte first, so 0x04030201 arrives as 1,
  // 2, 3, 4. The builder is the caller's own, and records are appended to it one after another.
  return b.U8(cell).U16(id).U8(count).U32(0x04030201).U32(0).U8(state);
}

// Starts each test with the five items in bag slots 1 to 5, a player of level 20 and the sale
// window open. The helpers count requests from the start of the test, not from the last check.
class SaleStore : public ItemsSocketTest {
 protected:
  SaleStore() : ItemsSocketTest(WebSellerId) {}
  void Prepare() override {
    folder_.Write("Data/Item.Dat", StoreItems());
    // The two marks have colours of their own, so a single pixel tells an offer from a bidding.
    const std::vector<uint8_t> pack =
        EncodePack({{"icon_Check.bmp", EncodeSolidBmp(23, 23, 0x20A020)},
                    {"icon_unCheck.bmp", EncodeSolidBmp(23, 23, 0x606060)},
                    {"icon_ForSale.bmp", EncodeSolidBmp(32, 32, 0xA02020)},
                    {"icon_Compete.bmp", EncodeSolidBmp(32, 32, 0x2020A0)}});
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    // A failed ASSERT in the base only leaves the base's SetUp; without this check the set-up
    // would go on with a broken session.
    if (HasFatalFailure()) return;
    // The order of the replies decides the slots: the herb lands in 1 and the retired item in 5.
    for (uint16_t id : {StoreHerb, StoreCoat, Bound, Banner, Retired})
      server_->Reply(BagAdd(id, 1));
    // From the server 26/4 carries two amounts; the player's own 26/4, checked below, carries one.
    server_->Reply(TBodyBuilder(26, 4).I32(5000).I32(300));
    server_->Reply(LevelIs(20));
    // The last item and the level are awaited before the window opens, so the tests start from a
    // complete bag.
    ASSERT_TRUE(Settled([] { return Player->Bag[5].Id == Retired && Player->Level == 20; }));
    server_->Reply(TBodyBuilder(23, 64));
    ASSERT_TRUE(FramesUntil([] { return Hx_SaleMenu->Visible; }));
    Frame();
  }
  // Gathers the requests of this service, 23/40 to 23/44 and everything under 26, in the order
  // received. The length is checked before the second byte is read.
  std::vector<std::string> Sent() const {
    std::vector<std::string> got;
    for (const std::string& f : server_->Received())
      if (f.size() >= 2 && ((f[0] == 23 && f[1] >= 40 && f[1] <= 44) || f[0] == 26))
        got.push_back(f);
    return got;
  }
  // Waits for at least count requests and returns all of them, so the caller has to check the size
  // to notice a surplus one. After a timeout the result is shorter than count.
  std::vector<std::string> SentNow(size_t count) {
    EXPECT_TRUE(FramesUntil([&] { return Sent().size() >= count; }));
    return Sent();
  }
  // The argument is the total expected since the test began, so it grows along with the requests a
  // test has already made.
  void NothingSentSince(size_t before) {
    Idle();
    EXPECT_EQ(Sent().size(), before) << "nothing is sent";
  }
  // The server's answer to the web request on its way.
  void Answered() {
    server_->Reply(TBodyBuilder(23, 65));
    // Waiting for the state to fall to 0 matters: a button pressed earlier would still be blocked.
    ASSERT_TRUE(FramesUntil([] { return Player->WebSaleState == 0; }));
  }
};

TEST_F(SaleStore, MoneyAndMarkedStacksMoveBetweenTheBagAndTheStore) {
  THx_SaleMenu& w = *Hx_SaleMenu;
  EXPECT_EQ(w.BagCells[1]->ItemId, StoreHerb) << "the bag row mirrors the bag";
  // Money: an amount of 0 sends nothing and stays; an empty editor becomes 0.
  ClickOn(*w.MoneyToStore);
  // The button itself writes the 0 back, as the emptied store editor below shows more plainly.
  EXPECT_EQ(w.BagMoneyEditor->Text, "0");
  w.StoreMoneyEditor->SetText("");
  ClickOn(*w.MoneyToBag);
  EXPECT_EQ(w.StoreMoneyEditor->Text, "0");
  NothingSentSince(0);
  w.BagMoneyEditor->SetText("1200");
  ClickOn(*w.MoneyToStore);
  // Sending resets the editor, so a second press would find 0 and send nothing.
  EXPECT_EQ(w.BagMoneyEditor->Text, "0");
  w.StoreMoneyEditor->SetText("250");
  ClickOn(*w.MoneyToBag);
  std::vector<std::string> got = SentNow(2);
  ASSERT_EQ(got.size(), 2u);
  // The direction is in the second code: 3 moves money into the store, 4 takes it back to the bag.
  EXPECT_EQ(got[0], TBodyBuilder(26, 3).U32(1200).Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(26, 4).U32(250).Bytes());

  // Stacks: nothing marked sends nothing; the forbidden ones are refused; marks ascend.
  ClickOn(*w.ItemsToStore);
  ClickOn(*w.ItemsToBag);
  NothingSentSince(2);
  for (size_t slot : {3u, 4u, 5u}) {
    SCOPED_TRACE(slot);
    // Cleared for each slot, or the text left by the slot before would satisfy the check.
    ClearPanel();
    ClickOn(*w.BagCells[slot]);
    EXPECT_EQ(Panel(), cp874("สิ่งของนี้ห้ามขาย"));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
    EXPECT_EQ(w.BagCells[slot]->Marked, 0);
  }
  ClearPanel();
  ClickOn(*w.BagCells[6]);
  EXPECT_FALSE(Px_MsgPanel->Visible) << "an empty cell does nothing";
  // Marked as 2 and then 1, yet the request lists 1 and then 2: the cells are gathered by number,
  // not by the order of the clicks.
  ClickOn(*w.BagCells[2]);
  ClickOn(*w.BagCells[1]);
  ClickOn(*w.ItemsToStore);
  got = SentNow(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], TBodyBuilder(23, 40).U8(1).U8(2).Bytes());

  // The server moves the herbs into the store: the bag cell loses its mark, the store shows it.
  server_->Reply(TBodyBuilder(23, 9).U8(1).U8(1));
  server_->Reply(TBodyBuilder(23, 60).U16(StoreHerb).U16(1).U32(0).U32(0));
  ASSERT_TRUE(FramesUntil([] { return Player->WebSaleItems[1].Id == StoreHerb; }));
  // The window gets a frame to take over the player's new bag and store before its cells are read.
  Frame();
  EXPECT_EQ(w.BagCells[1]->Marked, 0);
  // Sending does not clear the marks. The herb's went because its cell was emptied; the coat has
  // not moved and keeps its own.
  EXPECT_EQ(w.BagCells[2]->Marked, 1);
  EXPECT_EQ(w.StoreCells[1]->ItemId, StoreHerb);
  ClickOn(*w.StoreCells[2]);
  EXPECT_EQ(w.StoreCells[2]->Marked, 0) << "an empty store cell takes no mark";
  ClickOn(*w.StoreCells[1]);
  ClickOn(*w.ItemsToBag);
  got = SentNow(4);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[3], TBodyBuilder(23, 41).U8(1).Bytes());
}

TEST_F(SaleStore, BelowLevelTwentyOnlyTheWebPageOpens) {
  THx_SaleMenu& w = *Hx_SaleMenu;
  // The level falls while the window is open, so the buttons must look at it when pressed and not
  // just when the window opens.
  server_->Reply(LevelIs(19));
  ASSERT_TRUE(FramesUntil([] { return Player->Level == 19; }));
  // Amounts and a marked stack are ready, so that it is the level that stops the requests. The
  // store holds no stack, so the text shown for ItemsToBag also proves that the level is checked
  // before the marks.
  w.BagMoneyEditor->SetText("10");
  w.StoreMoneyEditor->SetText("10");
  ClickOn(*w.BagCells[1]);
  for (TPx_FixedButton* b : {w.MoneyToStore, w.MoneyToBag, w.ItemsToStore, w.ItemsToBag,
                             w.WebSaleList, w.SendToWebSale}) {
    ClearPanel();
    ClickOn(*b);
    EXPECT_EQ(Panel(), cp874("ยังไม่ถึงระดับ20 ไม่สามารถใช้Functionนี้"));
  }
  NothingSentSince(0);
  // A refused web request must not leave the state pending, which would block the buttons later
  // on.
  EXPECT_EQ(Player->WebSaleState, 0);
  // Where Form2 does not exist this half is skipped; the refusals above are tested either way.
  if (Form2) {
    ClickOn(*w.WebSalePage);
    EXPECT_EQ(Form2->Caption, cp874("เว็บประมูลQX"));
  }
}

// WebSaleState names the request under way: 1 after SendToWebSale, 2 after WebSaleList, 3 after
// the list window's get button, 0 when there is none.
TEST_F(SaleStore, APendingWebRequestBlocksTheButtonsUntilTheServerAnswers) {
  THx_SaleMenu& w = *Hx_SaleMenu;
  ClickOn(*w.SendToWebSale);
  EXPECT_EQ(Player->WebSaleState, 1);
  // With an amount and a mark in place the money and item buttons would have something to send, so
  // their silence comes from the pending request.
  w.BagMoneyEditor->SetText("10");
  ClickOn(*w.BagCells[1]);
  ClearPanel();
  for (TPx_FixedButton* b : {w.MoneyToStore, w.ItemsToStore, w.WebSaleList, w.SendToWebSale})
    ClickOn(*b);
  EXPECT_FALSE(Px_MsgPanel->Visible) << "refused silently";
  std::vector<std::string> got = SentNow(1);
  NothingSentSince(1);
  EXPECT_EQ(got[0], TBodyBuilder(23, 44).Bytes());
  Answered();
  // After the answer the next request goes out again and sets its own state.
  ClickOn(*w.WebSaleList);
  EXPECT_EQ(Player->WebSaleState, 2);
  got = SentNow(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], TBodyBuilder(23, 42).Bytes());
}

TEST_F(SaleStore, TheWebResultsShowTheirTexts) {
  const std::vector<std::pair<uint8_t, const char*>> cases = {
      {1, "ไม่สามารถติดต่อกับเว็บได้"},
      {2, "เกินขีดจำกัดที่ ID จะแลกได้"},
      {3, "ถึงขีดจำกัดการแลกของสำหรับ Server นี้แล้ว "},
      {4, "Serverกำลังยุ่ง ไม่สามารถซื้อขายชั่วคราว"},
  };
  for (const auto& [result, text] : cases) {
    // Cast to int because a uint8_t would be printed as a character.
    SCOPED_TRACE(int(result));
    ClearPanel();
    server_->Reply(TBodyBuilder(23, 67).U8(result));
    ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
    // The panel wraps its lines at blanks, which the joined text loses.
    std::string shown = ShownText(*Px_MsgPanel), expected = cp874(text);
    std::erase(shown, '\r');
    std::erase(shown, ' ');
    std::erase(expected, ' ');
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
  }
  ClearPanel();
  // Results outside 1 to 4 show nothing, and neither does the reply below, which is 23/67 (0x17,
  // 0x43) without its result byte.
  for (uint8_t other : {0, 5, 255}) server_->Reply(TBodyBuilder(23, 67).U8(other));
  server_->Reply(std::string("\x17\x43", 2));
  Idle();
  EXPECT_FALSE(Px_MsgPanel->Visible);
}

// The text put into an editor, and what one click on each arrow makes of it.
struct TStoreArrowCase {
  const char* text;
  const char* storeUp;
  const char* storeDown;
  const char* bagUp;
  const char* bagDown;
};

TEST_F(SaleStore, TheMoneyArrowsKeepTheirLimits) {
  THx_SaleMenu& w = *Hx_SaleMenu;
  // The two editors differ at both ends: from 9999999 the store's goes up to 10000000 while the
  // bag's stays, and down from an empty text leaves the store's empty but writes 0 into the bag's.
  const TStoreArrowCase cases[] = {
      {"", "1", "", "1", "0"},
      {"0", "1", "0", "1", "0"},
      {"5", "6", "4", "6", "4"},
      {"9999999", "10000000", "9999998", "9999999", "9999998"},
  };
  for (const TStoreArrowCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::pair<TPx_FixedButton*, const char*> store[] = {{w.StoreMoneyUp, c.storeUp},
                                                              {w.StoreMoneyDown, c.storeDown}};
    for (const auto& [arrow, after] : store) {
      // Set anew before each click, so every expected text is one step from c.text and not from
      // the last result.
      w.StoreMoneyEditor->SetText(c.text);
      ClickOn(*arrow, 4, 4);
      EXPECT_EQ(w.StoreMoneyEditor->Text, after);
    }
    const std::pair<TPx_FixedButton*, const char*> bag[] = {{w.BagMoneyUp, c.bagUp},
                                                            {w.BagMoneyDown, c.bagDown}};
    for (const auto& [arrow, after] : bag) {
      w.BagMoneyEditor->SetText(c.text);
      ClickOn(*arrow, 4, 4);
      EXPECT_EQ(w.BagMoneyEditor->Text, after);
    }
  }
}

TEST_F(SaleStore, TheCloseHidesBothWindowsAndEndsTheService) {
  // The list window is opened first, so that the one close button has two windows to hide.
  server_->Reply(TBodyBuilder(23, 63).U32(0));
  ASSERT_TRUE(FramesUntil([] { return Hx_SaleNetMenu->Visible; }));
  ClickOn(*Hx_SaleMenu->CloseButton, 30, 12);
  EXPECT_FALSE(Hx_SaleMenu->Visible);
  EXPECT_FALSE(Hx_SaleNetMenu->Visible);
  // Taken through SentOf because Sent() does not pass code 20.
  const std::vector<std::string> got = SentOf({20}, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(20, 6).Bytes());
}

// The web sale list.

TEST_F(SaleStore, TheListShowsTheItemsAndTheirStates) {
  TBodyBuilder list(23, 63);
  list.U32(777);
  WebRecord(list, 1, StoreHerb, 4, 0);
  WebRecord(list, 2, StoreCoat, 1, 2);
  WebRecord(list, 3, StoreHerb, 9, 3);
  // No item, but a state: the two are taken over separately, as the checks on cell 4 show.
  WebRecord(list, 4, 0, 0, 2);
  WebRecord(list, 11, StoreCoat, 1, 0);  // no such cell
  // These are 3 of a record's 13 bytes, so cell 5 must stay empty.
  list.U8(5).U16(StoreCoat);             // a tail shorter than a record
  server_->Reply(list);
  ASSERT_TRUE(FramesUntil([] { return Hx_SaleNetMenu->Visible; }));
  THx_SaleNetMenu& w = *Hx_SaleNetMenu;
  EXPECT_EQ(w.WebAmount, 777u);
  EXPECT_EQ(w.ItemCells[1]->ItemId, StoreHerb);
  EXPECT_EQ(w.ItemCells[1]->Count, 4);
  // The first four are the bytes of 0x04030201 in the order they were sent.
  EXPECT_EQ(w.ItemCells[1]->Attributes, (std::array<uint8_t, 5>{1, 2, 3, 4, 0}));
  EXPECT_EQ(w.CheckCells[1]->State, 0);
  EXPECT_EQ(w.CheckCells[1]->PictureIndex, PictureNamed("icon_unCheck"));
  EXPECT_EQ(w.CheckCells[2]->State, 2);
  EXPECT_EQ(w.CheckCells[2]->PictureIndex, -1) << "the mark shows instead of the box";
  EXPECT_EQ(w.CheckCells[3]->State, 3);
  EXPECT_EQ(w.ItemCells[4]->ItemId, 0u) << "an empty record leaves the cell empty";
  EXPECT_EQ(w.CheckCells[4]->State, 2) << "but marks it as on offer";
  EXPECT_EQ(w.ItemCells[5]->ItemId, 0u);
  Frame();
  const TPoint on = w.ItemCells[2]->GetScreenPos();
  // The point (10, 10) lies inside the 32 by 32 mark; the colours are those packed in Prepare().
  EXPECT_EQ(Shown().Pixel(on.X + 10, on.Y + 10), Rgb565(0xA02020)) << "the offer's mark";
  const TPoint bid = w.ItemCells[3]->GetScreenPos();
  EXPECT_EQ(Shown().Pixel(bid.X + 10, bid.Y + 10), Rgb565(0x2020A0)) << "the bidding's mark";

  // Ticks: an item on offer or an empty cell cannot be ticked; one under bidding can.
  for (size_t c : {1u, 2u, 3u, 4u, 6u}) ClickOn(*w.CheckCells[c], 4, 4);
  EXPECT_EQ(w.CheckCells[1]->State, 1);
  EXPECT_EQ(w.CheckCells[1]->PictureIndex, PictureNamed("icon_Check"));
  EXPECT_EQ(w.CheckCells[2]->State, 2);
  // Ticking overwrites the 3 of an item under bidding with 1; the 2 of an item on offer stays.
  // Cell 6 had no record and stays at 0.
  EXPECT_EQ(w.CheckCells[3]->State, 1);
  EXPECT_EQ(w.CheckCells[4]->State, 2);
  EXPECT_EQ(w.CheckCells[6]->State, 0);

  // A reply with no records empties every cell and still shows the window.
  w.Hide();
  // The window was hidden just before, so its showing again proves that this reply was handled.
  server_->Reply(TBodyBuilder(23, 63).U32(5));
  ASSERT_TRUE(FramesUntil([] { return Hx_SaleNetMenu->Visible; }));
  // Cells 1 and 3 were ticked above, so this also shows that a new list drops old ticks.
  for (size_t c = 1; c <= 10; ++c) {
    EXPECT_EQ(w.ItemCells[c]->ItemId, 0u);
    EXPECT_EQ(w.CheckCells[c]->State, 0);
  }
  EXPECT_EQ(w.WebAmount, 5u);
}

TEST_F(SaleStore, GetTakesTheTickedItemsAndTheAmountOnceUntilTheAnswer) {
  TBodyBuilder list(23, 63);
  list.U32(100);
  WebRecord(list, 2, StoreHerb, 4, 0);
  WebRecord(list, 7, StoreCoat, 1, 3);
  server_->Reply(list);
  ASSERT_TRUE(FramesUntil([] { return Hx_SaleNetMenu->Visible; }));
  THx_SaleNetMenu& w = *Hx_SaleNetMenu;
  // Ticked as 7 and then 2, but the request below lists 2 and then 7. Cell 7 is under bidding and
  // goes along with the others.
  ClickOn(*w.CheckCells[7], 4, 4);
  ClickOn(*w.CheckCells[2], 4, 4);
  w.AmountEditor->SetText("60");
  ClickOn(*w.GetButton);
  ClickOn(*w.GetButton);  // before the answer: nothing
  std::vector<std::string> got = SentNow(1);
  NothingSentSince(1);
  // The amount comes first as four bytes, then one byte for each ticked cell.
  EXPECT_EQ(got[0], TBodyBuilder(23, 43).U32(60).U8(2).U8(7).Bytes());
  // The editor and the ticks are cleared on sending, while the server's answer is still awaited.
  EXPECT_EQ(w.AmountEditor->Text, "0");
  EXPECT_EQ(w.CheckCells[2]->State, 0);
  EXPECT_EQ(Player->WebSaleState, 3);
  Answered();
  // Even with nothing ticked and no amount the request goes.
  w.AmountEditor->SetText("");
  ClickOn(*w.GetButton);
  got = SentNow(2);
  ASSERT_EQ(got.size(), 2u);
  // Unlike the money buttons of the sale window, get also sends an amount of 0; the body then ends
  // after its four bytes.
  EXPECT_EQ(got[1], TBodyBuilder(23, 43).U32(0).Bytes());
}

TEST_F(SaleStore, TheAmountArrowsStopShortOfTheLimitAndOfZero) {
  // The list offers an amount of 0, and the up arrow counts all the same, so the arrows do not
  // depend on it.
  server_->Reply(TBodyBuilder(23, 63).U32(0));
  ASSERT_TRUE(FramesUntil([] { return Hx_SaleNetMenu->Visible; }));
  THx_SaleNetMenu& w = *Hx_SaleNetMenu;
  const struct {
    const char* text;
    const char* up;
    // Down leaves 1 as it is, so 0 is reached from an empty text but not by counting down. Up
    // already stops at 9999998, below the 9999999 that can stand in the editor.
    const char* down;
  } cases[] = {{"1", "2", "1"},
               {"0", "1", "0"},
               {"", "1", "0"},
               {"9999998", "9999998", "9999997"},
               {"9999999", "9999999", "9999998"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Set before each arrow, so that both start from the same text.
    w.AmountEditor->SetText(c.text);
    ClickOn(*w.AmountUp, 4, 4);
    EXPECT_EQ(w.AmountEditor->Text, c.up);
    w.AmountEditor->SetText(c.text);
    ClickOn(*w.AmountDown, 4, 4);
    EXPECT_EQ(w.AmountEditor->Text, c.down);
  }
}

TEST_F(SaleStore, ListsCutAtEveryLengthShowTheWindow) {
  TBodyBuilder list(23, 63);
  list.U32(100);
  WebRecord(list, 2, StoreHerb, 4, 2);
  const std::string body = list;
  // The whole body has 2 + 4 + 13 = 19 bytes, so 18 replies go out, from the two codes alone to
  // the full list. Starting at 2 keeps each of them recognisable as 23/63.
  for (size_t n = 2; n <= body.size(); ++n) server_->Reply(body.substr(0, n));
  // The state is the last byte of the body, so it reaches the cell only with the final, uncut
  // reply; by then the shorter ones have been handled.
  ASSERT_TRUE(FramesUntil([] { return Hx_SaleNetMenu->CheckCells[2]->State == 2; }));
  EXPECT_EQ(Hx_SaleNetMenu->ItemCells[2]->ItemId, StoreHerb);
  EXPECT_TRUE(Hx_SaleNetMenu->Visible);
}
}  // namespace
}  // namespace sale_store_socket_test
