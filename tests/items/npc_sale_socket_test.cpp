// Selling to an NPC shop over the scripted server's socket: a click on the shop's role starts
// the talk, the server opens the sell window (27/3), which shows only the bag stacks the NPC
// buys, each with its price; a click picks a stack, the arrows and the sell button sell the
// quantity (27/2), a double click sells one piece; the server's results show their texts, and
// the close ends the service.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "items/thing_sale_form.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/event_pack_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace npc_sale_socket_test {
namespace {
using namespace table_rows;

constexpr int32_t SellerGuestId = 4013;
constexpr uint16_t SaleHerb = 501, SaleCoat = 502, SaleRelic = 503;
constexpr uint8_t HerbCategory = 17, CoatCategory = 5;
// Role 1 buys herbs only (and the relic's category, which its flag keeps out); role 2 buys
// everything.
constexpr uint16_t ChoosyRole = 1, AnyRole = 2;

std::string SaleItems() {
  return ItemFile()
      .Add(Item(SaleHerb).Name("herb").Picture(12).Kind(9).Category(HerbCategory).U32(88, 20))
      .Add(Item(SaleCoat).Name("coat").Picture(11).Kind(2).Category(CoatCategory).U32(88, 90))
      .Add(Item(SaleRelic)
               .Name("relic")
               .Picture(13)
               .Kind(9)
               .Category(HerbCategory)
               .Restrictions(0x10))
      .Bytes();
}

TRole ShopRole(uint16_t number, int32_t x, std::vector<uint8_t> categories) {
  TRole r;
  r.Id = number;
  r.NpcId = uint16_t(3000 + number);
  r.X = x;
  r.Y = 300;
  r.MoveKind = 1;
  r.Direction = 2;
  r.EventCount = 1;
  r.EventIds[1] = uint8_t(number);
  r.ExtraCount = uint8_t(categories.size());
  for (size_t k = 0; k < categories.size(); ++k) r.ExtraIds[k + 1] = categories[k];
  return r;
}

std::string SaleEvents() {
  EveBlob blob;
  blob.title = "Sale";
  blob.roles = {ShopRole(ChoosyRole, 300, {CoatCategory + 1, HerbCategory}),
                ShopRole(AnyRole, 500, {})};
  blob.events = {{1, "E1", 0, {}}, {2, "E2", 0, {}}};
  const std::vector<uint8_t> pack = EventPack({{"1.eve", EncodeEveBlob(blob)}});
  return std::string(pack.begin(), pack.end());
}

class NpcSale : public ItemsSocketTest {
 protected:
  NpcSale() : ItemsSocketTest(SellerGuestId) {}
  void Prepare() override {
    folder_.Write("Data/Item.Dat", SaleItems());
    folder_.Write("Data/Eve.Emg", SaleEvents());
    // The items' pictures: a cell without one shows nothing and cannot be picked.
    const std::vector<uint8_t> pack = EncodePack({{"11.bmp", EncodeSolidBmp(32, 32, 0x808020)},
                                                  {"12.bmp", EncodeSolidBmp(32, 32, 0x208020)},
                                                  {"13.bmp", EncodeSolidBmp(32, 32, 0x802020)}});
    folder_.Write("pic/item.Bmg", std::string(pack.begin(), pack.end()));
    working_.emplace(folder_.Path());
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    // A click on a role is taken (20/9) and answered with the sell window (27/3).
    server_->On("\x14\x01", {{"\x14\x09", {}}, {"\x1b\x03", {}}});
    for (auto [id, count] : {std::pair{SaleHerb, 7}, {SaleCoat, 1}, {SaleRelic, 3}})
      server_->Reply(BagAdd(id, uint16_t(count)));
    ASSERT_TRUE(Settled([] { return Player->Bag[3].Id == SaleRelic; }));
  }
  // A click on the role, found under the pointer by the picking; the server opens the window.
  void TalkTo(uint16_t role) {
    Input().Move(300, 200);
    Frame();
    HumManage->SetHoverObject(800 + role);
    Input().Press();
    Input().Release();
    ASSERT_TRUE(FramesUntil([] { return ThingSaleForm->Visible; }));
    Frame();
  }
  std::vector<std::string> Sales() const { return ReceivedOf(27); }
  void NothingSoldSince(size_t before) {
    Idle();
    EXPECT_EQ(Sales().size(), before) << "nothing is sent";
  }

  std::optional<ScopedWorkingFolder> working_;
};

TEST_F(NpcSale, OnlyTheStacksTheNpcBuysShowWithTheirPrices) {
  TalkTo(ChoosyRole);
  const TThingSaleForm& w = *ThingSaleForm;
  EXPECT_EQ(w.Cells[1]->ItemId, SaleHerb);
  EXPECT_EQ(w.Cells[1]->Count, 7);
  EXPECT_EQ(w.Cells[1]->Hint, "herb 20" + cp874("ตำลึง"));
  EXPECT_EQ(w.Cells[2]->ItemId, 0u) << "coats are not bought here";
  EXPECT_EQ(w.Cells[2]->PictureIndex, -1);
  EXPECT_EQ(w.Cells[2]->Hint, "");
  EXPECT_EQ(w.Cells[3]->ItemId, 0u) << "the relic's flag keeps it out";
  EXPECT_EQ(w.Cells[3]->SourceSlot, 0);
}

TEST_F(NpcSale, AnNpcWithoutCategoriesBuysEveryStack) {
  TalkTo(AnyRole);
  const TThingSaleForm& w = *ThingSaleForm;
  EXPECT_EQ(w.Cells[2]->ItemId, SaleCoat);
  EXPECT_EQ(w.Cells[2]->Hint, "coat 90" + cp874("ตำลึง"));
  EXPECT_EQ(w.Cells[3]->ItemId, SaleRelic);
  EXPECT_EQ(w.Cells[3]->SourceSlot, 3);
}

TEST_F(NpcSale, AStackIsPickedAndSoldInTheQuantityTyped) {
  TalkTo(ChoosyRole);
  TThingSaleForm& w = *ThingSaleForm;
  ClickOn(*w.SellButton);
  NothingSoldSince(0);  // nothing picked
  ClickOn(*w.Cells[1]);
  EXPECT_EQ(w.SelectedSlot, 1);
  EXPECT_EQ(w.QuantityEditor->Text, "7");
  ClickOn(*w.UpButton, 4, 4);
  EXPECT_EQ(w.QuantityEditor->Text, "7") << "not past the stack";
  for (const char* refused : {"9", "0", "", "x"}) {
    w.QuantityEditor->SetText(refused);
    ClickOn(*w.SellButton);
  }
  NothingSoldSince(0);
  w.QuantityEditor->SetText("3");
  ClickOn(*w.SellButton);
  std::vector<std::string> got = SentOf({27}, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(27, 2).U8(1).U8(3).Bytes());

  // A double click sells one at once, whatever the editor holds.
  DoubleClickOn(*w.Cells[1], 8, 8);
  got = SentOf({27}, 2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], TBodyBuilder(27, 2).U8(1).U8(1).Bytes());

  // A hidden stack cannot stay picked; the sold-out stack's pick goes at the next frame.
  ClickOn(*w.Cells[2]);
  EXPECT_EQ(w.SelectedSlot, 0);
  ClickOn(*w.Cells[1]);
  server_->Reply(TBodyBuilder(23, 9).U8(1).U8(7));
  ASSERT_TRUE(FramesUntil([] { return Player->Bag[1].Id == 0; }));
  Frame();
  EXPECT_EQ(w.SelectedSlot, 0);
}

struct TSaleArrowCase {
  const char* text;
  bool up;
  const char* after;
};

TEST_F(NpcSale, TheArrowsKeepTheQuantityWithinTheStack) {
  TalkTo(ChoosyRole);
  TThingSaleForm& w = *ThingSaleForm;
  ClickOn(*w.Cells[1]);
  const TSaleArrowCase cases[] = {
      {"1", true, "2"},  {"6", true, "7"},   {"7", true, "7"},  {"9", true, "1"},
      {"", true, "1"},   {"3", false, "2"},  {"1", false, "0"}, {"0", false, "0"},
      {"9", false, "0"}, {"ab", false, "0"},
  };
  for (const TSaleArrowCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.up ? " up" : " down"));
    w.QuantityEditor->SetText(c.text);
    ClickOn(c.up ? *w.UpButton : *w.DownButton, 4, 4);
    EXPECT_EQ(w.QuantityEditor->Text, c.after);
  }
}

TEST_F(NpcSale, TheResultsShowTheirTexts) {
  TalkTo(ChoosyRole);
  const std::vector<std::pair<uint8_t, const char*>> cases = {
      {1, "ขออภัย เงินทองของท่านเต็มแล้ว!"},
      {2, "ขออภัย คอลัมน์สิ่งของของท่านไม่มีสิ่งของอย่างนี้นี่นา!"},
      {3, "ขออภัย สิ่งของทั้งหมดที่ท่านขายไม่มีมากอย่างนี้นี่นา!"},
      {4, "ขออภัย ซื้อขายล้มเหลว"},
      {5, ""},
      {6, "ระบบยุติซื้อขาย"},
      {200, ""},
  };
  for (const auto& [result, text] : cases) {
    SCOPED_TRACE(int(result));
    ClearPanel();
    server_->Reply(TBodyBuilder(27, 2).U8(result));
    ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
    EXPECT_EQ(Panel(), cp874(text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
  }
  ClearPanel();
  server_->Reply(TBodyBuilder(27, 2).U8(0));
  server_->Reply(std::string("\x1b\x02", 2));  // cut short: result 0
  Idle();
  EXPECT_FALSE(Px_MsgPanel->Visible) << "result 0 shows nothing";
}

TEST_F(NpcSale, TheCloseEndsTheServiceWithoutARequestOfItsOwn) {
  TalkTo(ChoosyRole);
  TThingSaleForm& w = *ThingSaleForm;
  ClickOn(*w.Cells[1]);
  ClickOn(*w.CloseButton, 30, 12);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.SelectedSlot, 0);
  EXPECT_EQ(w.QuantityEditor->Text, "1");
  const std::vector<std::string> got = SentOf({20}, 2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], TBodyBuilder(20, 1).U8(1).U8(0).Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(20, 6).Bytes());
  NothingSoldSince(0);
}
}  // namespace
}  // namespace npc_sale_socket_test
