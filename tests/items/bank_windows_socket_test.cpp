// The city warehouse and the item bank over the scripted server's socket: the server opens each
// window, the player marks stacks with clicks and moves them with the arrows, the requests name
// the marked slots, the refusals say why, and the server's item and bank messages change what
// the cells show; the item bank's pages and locks follow its level, its upgrade asks and checks
// before 30/3, and the bank replies of code 30 fill and empty the pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/bank_thing_manage.h"
#include "items/bank_upgrade_menu.h"
#include "items/money_account_form.h"
#include "items/thing_account_form.h"
#include "items/ware_menu.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/select_text.h"
#include "world/player/player.h"

namespace bank_windows_socket_test {
namespace {
using namespace table_rows;

constexpr int32_t DepositorId = 4012;
constexpr uint16_t BankHerb = 501, BankCoat = 502, Heirloom = 503, Token = 29101,
                   UpgradeCard = 31093;

// The sample pictures' colours: the item bank, its lock and its grid.
constexpr uint32_t ItemBankRgb = 0x303840, LockRgb = 0xC04040, GridRgb = 0x202080;
constexpr int32_t ItemBankLeft = (800 - 441) / 2, ItemBankTop = (600 - 510) / 2;

std::string BankItems() {
  return ItemFile()
      .Add(Item(BankHerb).Name("herb").Picture(12).Kind(9))
      .Add(Item(BankCoat).Name("coat").Picture(11).Kind(2))
      .Add(Item(Heirloom).Name("heirloom").Picture(13).Kind(9).Restrictions(0x20))
      .Add(Item(Token).Name("token").Picture(14).Kind(9))
      .Add(Item(UpgradeCard).Name("card").Picture(15).Kind(9))
      .Bytes();
}

// A warehouse stack (23/44: id, count u8, attributes, points).
std::string WarehouseAdd(uint16_t id, uint8_t count) {
  return TBodyBuilder(23, 44).U16(id).U8(count).U32(0).U32(0);
}
// An entry of the bank lists and the bank put: slot, id, count, four attributes, points.
TBodyBuilder& BankEntry(TBodyBuilder& b, uint8_t slot, uint16_t id, uint8_t count) {
  return b.U8(slot).U16(id).U8(count).U32(0).U32(0);
}

class BankWindows : public ItemsSocketTest {
 protected:
  BankWindows() : ItemsSocketTest(DepositorId) {}
  void Prepare() override {
    folder_.Write("Data/Item.Dat", BankItems());
    const std::vector<uint8_t> pack = EncodePack({
        {"Form_Bank_Thing.bmp", EncodeSolidBmp(441, 510, ItemBankRgb)},
        {"icon_ThingGrid_10.bmp", EncodeSolidBmp(180, 72, LockRgb)},
        {"icon_ThingGrid.bmp", EncodeSolidBmp(180, 180, GridRgb)},
    });
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  // Fills bag slots 1..n as the server does: herbs, then the given items one a slot.
  void FillBag(const std::vector<std::pair<uint16_t, uint16_t>>& stacks) {
    for (const auto& [id, count] : stacks) server_->Reply(BagAdd(id, count));
    const size_t n = stacks.size();
    ASSERT_TRUE(FramesUntil([n] { return Player->Bag[n].Id != 0; }));
  }
  // A reply in, known by its effect on the frames.
  template <typename F>
  void Played(const std::string& reply, F done) {
    server_->Reply(reply);
    ASSERT_TRUE(FramesUntil(done));
  }
  // The question panel's text, its wrapped lines joined again.
  static std::string Question() {
    std::string text = ShownText(*Px_AskPanel);
    std::erase(text, '\r');
    return text;
  }
  void NothingSentOf(uint8_t code, size_t before) {
    Idle();
    EXPECT_EQ(ReceivedOf(code).size(), before) << "nothing is sent";
  }
};

// The warehouse.

TEST_F(BankWindows, WarehouseStoresTheMarkedBagStacksInSlotOrder) {
  std::vector<std::pair<uint16_t, uint16_t>> stacks;
  for (int i = 1; i <= 15; ++i) stacks.push_back({BankCoat, 1});
  FillBag(stacks);
  Played(TBodyBuilder(23, 46), [] { return Hx_WareMenu->Visible; });
  THx_WareMenu& w = *Hx_WareMenu;
  Frame();
  EXPECT_EQ(w.BagCells[7]->ItemId, BankCoat) << "the bag row mirrors the bag";
  ClickOn(*w.BagCells[7]);
  ClickOn(*w.BagCells[2]);
  ClickOn(*w.BagCells[15]);
  ClickOn(*w.BagCells[9]);
  ClickOn(*w.BagCells[9]);  // marked and unmarked again
  EXPECT_EQ(w.BagCells[7]->Marked, 1);
  ClickOn(*w.StoreButton);
  const std::vector<std::string> got = SentOf({23}, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(23, 34).U8(2).U8(7).U8(15).Bytes());
  for (size_t i = 1; i < 26; ++i) EXPECT_EQ(w.BagCells[i]->Marked, 0) << "the press clears marks";
}

TEST_F(BankWindows, WarehouseMarksOnEmptySlotsSendNothingAndAForbiddenItemIsRefused) {
  FillBag({{BankHerb, 5}, {Heirloom, 1}});
  server_->Reply(WarehouseAdd(Heirloom, 1));
  Played(TBodyBuilder(23, 46), [] { return Hx_WareMenu->Visible; });
  THx_WareMenu& w = *Hx_WareMenu;
  Frame();
  // Empty cells take a mark, which the next frame's refresh takes back.
  ClickOn(*w.BagCells[3]);
  ClickOn(*w.BagCells[4]);
  EXPECT_EQ(w.BagCells[3]->Marked, 0);
  ClickOn(*w.StoreButton);
  NothingSentOf(23, 0);

  ClearPanel();
  ClickOn(*w.BagCells[2]);
  EXPECT_EQ(Panel(), cp874("สิ่งของนี้ไม่สามารถเก็บวางที่คลังเมือง"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200);
  EXPECT_EQ(w.BagCells[2]->Marked, 0);
  ClickOn(*w.WareCells[1]);
  EXPECT_EQ(w.WareCells[1]->Marked, 1) << "warehouse items are never tested";
  ClickOn(*w.TakeButton);
  const std::vector<std::string> got = SentOf({23}, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(23, 35).U8(1).Bytes());
}

TEST_F(BankWindows, WarehouseMarksGoWithTheirStacksAndTheWindow) {
  FillBag({{BankHerb, 5}, {BankCoat, 1}});
  Played(TBodyBuilder(23, 46), [] { return Hx_WareMenu->Visible; });
  THx_WareMenu& w = *Hx_WareMenu;
  Frame();
  ClickOn(*w.BagCells[1]);
  ClickOn(*w.BagCells[2]);
  Played(TBodyBuilder(23, 9).U8(2).U8(1), [] { return Player->Bag[2].Id == 0; });
  Frame();
  EXPECT_EQ(w.BagCells[2]->Marked, 0) << "the emptied slot's mark goes at the next frame";
  EXPECT_EQ(w.BagCells[1]->Marked, 1);

  // The close button hides the window and ends the service; reopened, it shows no marks.
  ClickOn(*w.CloseButton, 30, 12);
  EXPECT_FALSE(w.Visible);
  const std::vector<std::string> got = SentOf({20}, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(20, 6).Bytes());
  Played(TBodyBuilder(23, 46), [] { return Hx_WareMenu->Visible; });
  EXPECT_EQ(w.BagCells[1]->Marked, 0);
  // Esc hides it without ending the service.
  Input().Key(vkEscape);
  Frame();
  EXPECT_FALSE(w.Visible);
  NothingSentOf(20, 1);
}

// The item bank.

TEST_F(BankWindows, ItemBankDepositsAndTakesTheMarkedStacksOfThePageShown) {
  FillBag({{BankHerb, 5}, {BankCoat, 1}, {BankCoat, 1}});
  TBodyBuilder list(30, 1);
  BankEntry(list, 1, BankCoat, 1);
  BankEntry(list, 4, BankHerb, 20);
  server_->Reply(list);
  Played(TBodyBuilder(29, 6), [] { return ThingAccountForm->Visible; });
  TThingAccountForm& w = *ThingAccountForm;
  Frame();
  EXPECT_EQ(w.BankCells[1]->ItemId, BankCoat);
  EXPECT_EQ(w.BankCells[4]->Count, 20);
  EXPECT_FALSE(w.Page1Button->Visible) << "at level 0 the page buttons are hidden";

  ClearPanel();
  ClickOn(*w.DepositButton);
  EXPECT_EQ(Panel(), cp874("โปรดเลือกสิ่งของที่ต้องการฝากเข้าจากด้านขวา"));
  ClearPanel();
  ClickOn(*w.WithdrawButton);
  EXPECT_EQ(Panel(), cp874("โปรดเลือกสิ่งของที่ต้องการรับไปจากด้านซ้าย"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
  NothingSentOf(30, 0);

  ClickOn(*w.BagCells[3]);
  ClickOn(*w.BagCells[1]);
  ClickOn(*w.DepositButton);
  ClickOn(*w.BankCells[4]);
  ClickOn(*w.BankCells[1]);
  ClickOn(*w.WithdrawButton);
  std::vector<std::string> got = SentOf({30}, 2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], TBodyBuilder(30, 2).U8(1).U8(3).Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(30, 1).U8(1).U8(4).Bytes());
  EXPECT_EQ(w.BagMarks[1], 1) << "the marks stay until their slots empty";

  // The server moves the herbs of bag slot 1 into the bank: the mark goes with the stack.
  Played(TBodyBuilder(23, 9).U8(1).U8(5), [] { return Player->Bag[1].Id == 0; });
  Frame();
  EXPECT_EQ(w.BagMarks[1], 0);
  EXPECT_EQ(w.BagMarks[3], 1);

  // The second page at level 3: its own marks, its own requests; page 1's marks are not sent.
  Played(TBodyBuilder(29, 9).U8(3), [] { return ThingAccountForm->Level == 3; });
  EXPECT_EQ(w.Page, 2);
  EXPECT_TRUE(w.Page1Button->Visible);
  EXPECT_TRUE(w.Page2Button->Visible);
  TBodyBuilder second(30, 9);
  BankEntry(second, 2, BankHerb, 7);
  Played(second, [] { return Player->BankPage2[2].Count == 7; });
  Frame();
  EXPECT_EQ(w.BankCells[2]->Count, 7) << "the cells show the second page";
  ClickOn(*w.BankCells[2]);
  ClickOn(*w.WithdrawButton);
  ClickOn(*w.DepositButton);
  got = SentOf({30}, 4);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[2], TBodyBuilder(30, 5).U8(2).Bytes());
  EXPECT_EQ(got[3], TBodyBuilder(30, 4).U8(3).Bytes());

  // Back on page 1 its marks are as they were.
  ClickOn(*w.Page1Button, 4, 4);
  EXPECT_EQ(w.Page, 1);
  EXPECT_EQ(w.Page1Marks[1], 1);
  EXPECT_EQ(w.Page1Marks[4], 1);
  ClickOn(*w.CloseButton, 30, 12);
  EXPECT_FALSE(w.Visible);
  got = SentOf({30, 20}, 6);
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[4], TBodyBuilder(30, 8).Bytes());
  EXPECT_EQ(got[5], TBodyBuilder(20, 6).Bytes());
  EXPECT_EQ(w.Page1Marks[1] + w.BagMarks[3], 0) << "hiding clears the bag's and page 1's marks";
  EXPECT_EQ(w.Page2Marks[2], 1) << "page 2's marks stay";
}

TEST_F(BankWindows, ItemBankRefusesTheTokenAndItemsThatMayNotBeBanked) {
  FillBag({{Token, 1}, {Heirloom, 1}, {BankHerb, 1}});
  Played(TBodyBuilder(29, 6), [] { return ThingAccountForm->Visible; });
  TThingAccountForm& w = *ThingAccountForm;
  Frame();
  for (size_t slot : {1u, 2u}) {
    SCOPED_TRACE(slot);
    ClearPanel();
    ClickOn(*w.BagCells[slot]);
    EXPECT_EQ(Panel(), cp874("สิ่งของนี้ไม่สามารถฝากเข้าร้านแลกเงิน"));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
    EXPECT_EQ(w.BagMarks[slot], 0);
  }
  ClickOn(*w.BagCells[3]);
  EXPECT_EQ(w.BagMarks[3], 1);
}

TEST_F(BankWindows, ItemBankLocksTheSecondPagesClosedBlocks) {
  Played(TBodyBuilder(29, 6), [] { return ThingAccountForm->Visible; });
  TThingAccountForm& w = *ThingAccountForm;
  EXPECT_EQ(w.LockPicture, -1) << "no lock before a level";
  Played(TBodyBuilder(29, 9).U8(2), [] { return ThingAccountForm->Level == 2; });
  EXPECT_EQ(w.LockPicture, PictureNamed("icon_ThingGrid_10"));
  EXPECT_TRUE(w.Page2Button->StayDown);
  EXPECT_FALSE(w.Page1Button->StayDown);
  ClickOn(*w.Page1Button, 4, 4);
  EXPECT_TRUE(w.Page1Button->StayDown);
  EXPECT_FALSE(w.Page2Button->StayDown);
  // Shown again, the window starts on page 1 with the box view.
  ClickOn(*w.Page2Button, 4, 4);
  w.Hide();
  Played(TBodyBuilder(29, 6), [] { return ThingAccountForm->Visible; });
  EXPECT_EQ(w.Page, 1);
  EXPECT_TRUE(w.BoxToggle->StayDown);
}

// What the player sees of the locks, the grid and the marks.
TEST_F(BankWindows, ItemBankDrawsTheLocksTheGridAndTheMarks) {
  FillBag({{BankHerb, 5}});
  Played(TBodyBuilder(29, 6), [] { return ThingAccountForm->Visible; });
  Played(TBodyBuilder(29, 9).U8(2), [] { return ThingAccountForm->Level == 2; });
  Frame();
  const auto at = [this](int32_t x, int32_t y) {
    return Shown().Pixel(ItemBankLeft + x, ItemBankTop + y);
  };
  // Level 2 opens blocks 1 and 2 (slots 1..20); blocks 3, 4 and 5 lie under the lock.
  for (int32_t k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(at(19 + 90, 58 + 72 * (k - 1) + 36), Rgb565(k > 2 ? LockRgb : ItemBankRgb));
  }
  // The empty warehouse's view lies under its grid.
  EXPECT_EQ(at(238 + 90, 268 + 90), Rgb565(GridRgb));
  // Page 1 has no lock; a marked bag cell is tinted.
  const uint16_t before = at(241 + 10, 62 + 10);
  EXPECT_EQ(before, Rgb565(ItemBankRgb));
  ClickOn(*ThingAccountForm->Page1Button, 4, 4);
  ClickOn(*ThingAccountForm->BagCells[1]);
  Frame();
  EXPECT_EQ(at(19 + 90, 58 + 72 * 4 + 36), Rgb565(ItemBankRgb));
  EXPECT_NE(at(241 + 10, 62 + 10), before) << "the marked herbs are tinted";
  EXPECT_EQ(at(241 + 36 + 10, 62 + 10), before);
}

TEST_F(BankWindows, ItemBankViewsTheWarehouseOrTheFirstPack) {
  server_->Reply(WarehouseAdd(BankCoat, 1));
  Played(TBodyBuilder(23, 48).U16(BankHerb).U16(9).U32(0).U32(0),
         [] { return Player->Backpack[1].Count == 9 && Player->Warehouse[1].Id == BankCoat; });
  Played(TBodyBuilder(29, 6), [] { return ThingAccountForm->Visible; });
  TThingAccountForm& w = *ThingAccountForm;
  Frame();
  EXPECT_TRUE(w.BagToggle->Visible) << "the first pack holds something";
  EXPECT_EQ(w.GridPicture, -1) << "the warehouse is not empty";
  EXPECT_EQ(w.ViewCells[1]->ItemId, BankCoat);
  ClickOn(*w.BagToggle, 4, 4);
  Frame();
  EXPECT_TRUE(w.BagToggle->StayDown);
  EXPECT_FALSE(w.BoxToggle->StayDown);
  EXPECT_EQ(w.ViewCells[1]->ItemId, BankHerb);
  EXPECT_EQ(w.ViewCells[1]->Count, 9);
  ClickOn(*w.BoxToggle, 4, 4);
  Frame();
  EXPECT_EQ(w.ViewCells[1]->ItemId, BankCoat);

  // With the warehouse and the first pack empty: the grid shows and the bag toggle is hidden,
  // and stays hidden when the pack fills while the window is open.
  server_->Reply(TBodyBuilder(23, 45).U8(1));
  Played(TBodyBuilder(23, 49).U8(1),
         [] { return Player->Backpack[1].Count == 0 && Player->Warehouse[1].Id == 0; });
  w.Hide();
  Played(TBodyBuilder(29, 6), [] { return ThingAccountForm->Visible; });
  EXPECT_FALSE(w.BagToggle->Visible);
  EXPECT_EQ(w.GridPicture, PictureNamed("icon_ThingGrid"));
  Played(TBodyBuilder(23, 48).U16(BankHerb).U16(1).U32(0).U32(0),
         [] { return Player->Backpack[1].Count == 1; });
  Frame();
  EXPECT_FALSE(w.BagToggle->Visible);
}

TEST_F(BankWindows, TheBankQuestionOpensEitherBank) {
  Played(TBodyBuilder(23, 117), [] { return Px_AskPanel->Visible; });
  EXPECT_EQ(Question(), cp874("โปรดเลือกทักษะที่ต้องการใช้"));
  EXPECT_TRUE(Px_AskPanel->ChoiceMode);
  EXPECT_EQ(Px_AskPanel->ChoiceList->Lines,
            (std::vector<std::string>{cp874("เงินทอง"), cp874("ถือของ")}));
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
  ClickOn(*Px_AskPanel->ChoiceList, 20, 10);
  ASSERT_TRUE(FramesUntil([] { return MoneyAccountForm->Visible; }));
  EXPECT_FALSE(ThingAccountForm->Visible);
  ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
  MoneyAccountForm->Hide();
  Played(TBodyBuilder(23, 117), [] { return Px_AskPanel->Opened; });
  ClickOn(*Px_AskPanel->ChoiceList, 20, 30);
  ASSERT_TRUE(FramesUntil([] { return ThingAccountForm->Visible; }));
  EXPECT_FALSE(MoneyAccountForm->Visible);
  // Closing the question hides the item bank.
  ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
  Played(TBodyBuilder(23, 117), [] { return Px_AskPanel->Opened; });
  ClickOn(*Px_AskPanel->CloseButton, 8, 8);
  ASSERT_TRUE(FramesUntil([] { return !ThingAccountForm->Visible; }));
}

struct TUpgradeCase {
  const char* name;
  uint8_t level;
  int32_t money;
  bool card;
  const char* text;  // the message panel's refusal, or null
  bool sent;
};

TEST_F(BankWindows, TheUpgradeAsksThePriceAndChecksTheCardAndTheMoney) {
  const TUpgradeCase cases[] = {
      {"level 2, exactly the price", 2, 500000, true, nullptr, true},
      {"level 0, one short", 0, 99999, true, "บนตัวเงินไม่พอ", false},
      {"no card and no money", 4, 0, false, "บนตัวไม่มีบัตรเลื่อนขั้นร้านแลกเงิน", false},
      {"level 4", 4, 1500000, true, nullptr, true},
  };
  const char* prices[] = {"100000", "250000", "500000", "1000000", "1500000"};
  Played(TBodyBuilder(29, 6), [] { return ThingAccountForm->Visible; });
  TThingAccountForm& w = *ThingAccountForm;
  size_t sent = 0;
  for (const TUpgradeCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.card && Player->Bag[1].Id != UpgradeCard) FillBag({{UpgradeCard, 1}});
    if (!c.card && Player->Bag[1].Id == UpgradeCard)
      Played(TBodyBuilder(23, 9).U8(1).U8(1), [] { return Player->Bag[1].Id == 0; });
    server_->Reply(TBodyBuilder(26, 4).I32(c.money).I32(0));
    Played(TBodyBuilder(29, 9).U8(c.level),
           [&] { return ThingAccountForm->Level == c.level && Player->Money == c.money; });
    ClickOn(*w.UpgradeButton, 30, 12);
    ASSERT_TRUE(Px_AskPanel->Visible);
    EXPECT_EQ(Question(), cp874("การเลื่อนขั้นต่อไปของร้านแลกเงินของท่านจะต้องมีเงินค่าใช้จ่ายและ") +
                              prices[c.level] +
                              cp874(" บัตรเลื่อนขั้นร้านแลกเงิน ท่านยืนยันต้องการเลื่อนขั้นหรือไม่?"));
    ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
    ClearPanel();
    ClickOn(*Px_AskPanel->OkButton);
    if (c.text) {
      EXPECT_EQ(Panel(), cp874(c.text));
    } else {
      ++sent;
    }
    if (c.sent) {
      const std::vector<std::string> got = SentOf({30}, sent);
      ASSERT_EQ(got.size(), sent);
      EXPECT_EQ(got.back(), TBodyBuilder(30, 3).Bytes());
    } else {
      NothingSentOf(30, sent);
    }
    ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
  }
  // At the last level nothing is asked.
  Played(TBodyBuilder(29, 9).U8(5), [] { return ThingAccountForm->Level == 5; });
  ClickOn(*w.UpgradeButton, 30, 12);
  EXPECT_EQ(Question(), cp874("ร้านแลกเงินของท่านไม่สามารถเลื่อนขั้นได้อีกแล้ว"));
  EXPECT_FALSE(Px_AskPanel->OnOK);
}

// The bank replies.

TEST_F(BankWindows, BankRepliesFillAndEmptyThePages) {
  // 30/1 of 30 bytes: two entries, the last 6 bytes are no entry.
  TBodyBuilder list(30, 1);
  BankEntry(list, 3, BankHerb, 20);
  BankEntry(list, 5, BankHerb, 20);
  list.U8(9).U16(BankCoat).U8(1).U16(0);
  Played(list, [] { return Player->BankPage1[5].Count == 20; });
  EXPECT_EQ(Player->BankPage1[9].Id, 0);
  EXPECT_EQ(BankThingManage->FirstFreeBankSlot(), 1);
  EXPECT_EQ(BankThingManage->FindBankItem(BankHerb, false), 3);

  // 30/3 takes 30 herbs from the stacks in slot order: slot 3 empties, slot 5 keeps 10.
  Played(TBodyBuilder(30, 3).U16(BankHerb).U8(30), [] { return Player->BankPage1[3].Count == 0; });
  EXPECT_EQ(Player->BankPage1[5].Count, 10);

  // 30/4 puts an entry into its slot; 30/5 takes pieces from a slot.
  TBodyBuilder put(30, 4);
  BankEntry(put, 7, BankHerb, 50);
  Played(put, [] { return Player->BankPage1[7].Count == 50; });
  EXPECT_EQ(BankThingManage->FindBankItem(BankHerb, true), 5) << "the full stack is skipped";
  EXPECT_EQ(BankThingManage->FindBankItem(BankCoat, false), 0);
  Played(TBodyBuilder(30, 5).U8(7).U8(45), [] { return Player->BankPage1[7].Count == 5; });

  // 30/8 empties the first page.
  Played(TBodyBuilder(30, 8), [] { return Player->BankPage1[5].Count == 0; });
  for (size_t s = 1; s < 51; ++s) EXPECT_EQ(Player->BankPage1[s].Id, 0);

  // 30/2 stacks 120 herbs into an empty page: 50, 50, 20.
  Played(TBodyBuilder(30, 2).U16(BankHerb).U8(120).U32(0).U32(0),
         [] { return Player->BankPage1[3].Count == 20; });
  EXPECT_EQ(Player->BankPage1[1].Count, 50);
  EXPECT_EQ(Player->BankPage1[2].Count, 50);

  // The second page: 30/9, 30/10, 30/11.
  TBodyBuilder second(30, 9);
  BankEntry(second, 50, BankCoat, 1);
  Played(second, [] { return Player->BankPage2[50].Id == BankCoat; });
  EXPECT_EQ(BankThingManage->FindBank2Item(BankCoat, false), 50);
  Played(TBodyBuilder(30, 10).U16(BankHerb).U8(60).U32(0).U32(0),
         [] { return Player->BankPage2[2].Count == 10; });
  EXPECT_EQ(BankThingManage->FirstFreeBank2Slot(), 3);
  Played(TBodyBuilder(30, 11).U8(1).U8(50), [] { return Player->BankPage2[1].Count == 0; });
}

TEST_F(BankWindows, AFullPageShowsItsTextAndChangesNothing) {
  TBodyBuilder list(30, 1);
  for (uint8_t s = 1; s <= 50; ++s) BankEntry(list, s, BankCoat, 1);
  Played(list, [] { return Player->BankPage1[50].Id == BankCoat; });
  ClearPanel();
  Played(TBodyBuilder(30, 2).U16(BankHerb).U8(5).U32(0).U32(0),
         [] { return Px_MsgPanel->Visible; });
  EXPECT_EQ(Panel(), cp874("สิ่งของในร้านแลกเงินถึงขีดจำกัดแล้ว,ไม่สามารถเพิ่มใหม่"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
  for (size_t s = 1; s < 51; ++s) EXPECT_EQ(Player->BankPage1[s].Id, BankCoat);
}

// Every bank reply cut at every length, and slots past the pages: nothing is written outside a
// page and the client goes on.
TEST_F(BankWindows, RepliesCutShortOrPastThePagesChangeNothingOutside) {
  std::vector<std::string> full;
  for (uint8_t sub : {1, 4, 9}) {
    TBodyBuilder b(30, sub);
    BankEntry(b, 2, BankHerb, 3);
    full.push_back(b);
  }
  full.push_back(TBodyBuilder(30, 2).U16(BankHerb).U8(3).U32(0).U32(0));
  full.push_back(TBodyBuilder(30, 10).U16(BankHerb).U8(3).U32(0).U32(0));
  full.push_back(TBodyBuilder(30, 3).U16(BankHerb).U8(1));
  full.push_back(TBodyBuilder(30, 5).U8(2).U8(1));
  full.push_back(TBodyBuilder(30, 11).U8(2).U8(1));
  for (const std::string& body : full)
    for (size_t n = 2; n <= body.size(); ++n) server_->Reply(body.substr(0, n));
  for (uint8_t sub : {1, 4, 9}) {
    TBodyBuilder b(30, sub);
    BankEntry(b, 0, BankCoat, 1);
    BankEntry(b, 51, BankCoat, 1);
    BankEntry(b, 255, BankCoat, 1);
    server_->Reply(b);
  }
  for (uint8_t sub : {5, 11}) server_->Reply(TBodyBuilder(30, sub).U8(200).U8(1));
  Played(TBodyBuilder(29, 4).I32(42), [] { return Player->BankMoney == 42; });
  for (const auto* page : {&Player->BankPage1, &Player->BankPage2}) {
    EXPECT_EQ((*page)[0].Id, 0) << "slot 0 is never used";
    for (size_t s = 1; s < 51; ++s) EXPECT_NE((*page)[s].Id, BankCoat) << s;
  }
}
}  // namespace
}  // namespace bank_windows_socket_test
