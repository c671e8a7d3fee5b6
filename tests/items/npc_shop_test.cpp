// The NPC shop's buying list over the scripted server's socket: an event
// result opens it with its goods rows, clicks choose a row, set the quantity
// with the arrows and buy (27/1); a double click buys one; the answers and
// the close send 20/9; at the two lover shops the purchase goes to a named
// player (25/31, then 27/1).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "items/bi_img_list.h"
#include "items/inter_form.h"
#include "items/send_lover_form.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/event_pack_writer.h"
#include "tools/record_file_writer.h"
#include "tools/talk_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/scroll_button.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace npc_shop_test {
namespace {
using namespace table_rows;

constexpr int32_t ShopperId = 4002, LoverId = 3010;
constexpr uint16_t ShopHerb = 501, ShopCoat = 502, ShopWithdrawn = 503;
constexpr uint16_t QuestionLine = 1, ByeLine = 2, PlainRow = 3;
constexpr uint16_t LoverMap = 12911;

std::string ShopItems() {
  return ItemFile()
      .Add(Item(ShopHerb).Name("herb").Picture(12).Kind(9).Category(17).U32(84, 20))
      .Add(Item(ShopCoat).Name("coat").Picture(11).Kind(2).U32(84, 100))
      .Add(Item(ShopWithdrawn).Name("relic").Kind(9))
      .Bytes();
}

// The shop's window: a question, one answer button, and the list rows herb, coat, a plain
// line and a piece that is not for sale.
EveSurface ShopSurface(uint16_t number) {
  EveSurface s;
  s.number = number;
  s.WindowKind = 1;
  s.entries = {{QuestionLine, 1, 1, 1}, {ByeLine, 1, 2, 0},  {ShopHerb, 2, 3, 0},
               {ShopCoat, 2, 3, 0},     {PlainRow, 1, 3, 0}, {ShopWithdrawn, 2, 3, 0}};
  return s;
}

std::string MapEvents(uint16_t mapNo, uint16_t surface) {
  EveBlob blob;
  blob.title = "Shop";
  // The next surface is the same shop without its question: the list alone.
  EveSurface bare = ShopSurface(uint16_t(surface + 1));
  bare.entries.erase(bare.entries.begin());
  blob.surfaces = {ShopSurface(surface), bare};
  const std::vector<uint8_t> pack =
      EventPack({{std::to_string(mapNo) + ".eve", EncodeEveBlob(blob)}});
  return std::string(pack.begin(), pack.end());
}

// Reply 20/2 running a result of kind 6: the service window of the surface.
std::string ShowSurface(uint16_t surface) {
  return TBodyBuilder(20, 2).I32(0).U8(6).U8(0).U16(0).U8(0).I32(0).U16(surface);
}

class ShopList : public ItemsSocketTest {
 protected:
  ShopList() : ItemsSocketTest(ShopperId) {}
  void Prepare() override {
    folder_.Write("Data/Item.Dat", ShopItems());
    const std::vector<uint8_t> talk =
        TalkFile({{QuestionLine, "What will you buy?"}, {ByeLine, "Bye"}, {PlainRow, "Ask me"}});
    folder_.Write("Data/Talk.Dat", std::string(talk.begin(), talk.end()));
    folder_.Write("Data/Eve.Emg", MapEvents(1, 1));
    // The event pack is found in the folder the program runs in, the game folder.
    working_.emplace(folder_.Path());
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    server_->Reply(TBodyBuilder(26, 4).I32(1500).I32(0));
    ASSERT_TRUE(Settled([] { return Player->Money == 1500; }));
    OpenShop();
  }
  void OpenShop() {
    server_->Reply(ShowSurface(1));
    ASSERT_TRUE(FramesUntil([] { return InterForm->Visible; }));
    Frame();
  }
  // The shop's requests once the server holds `count` of them; the event engine's own next-step
  // requests (20/6) are not the window's.
  std::vector<std::string> Sent(size_t count) {
    EXPECT_TRUE(FramesUntil([&] { return Requests().size() >= count; }));
    return Requests();
  }
  std::vector<std::string> Requests() const {
    std::vector<std::string> got;
    for (uint8_t code : {20, 25, 27})
      for (const std::string& f : ReceivedOf(code))
        if (!(code == 20 && f.size() >= 2 && f[1] == 6)) got.push_back(f);
    return got;
  }
  void NothingSentSince(size_t before) {
    Idle();
    EXPECT_EQ(Requests().size(), before) << "nothing is sent";
  }
  // A click on list row r (its text, left of the description).
  void ClickRow(int32_t r) { ClickOn(*InterForm->GoodsList, 40, 35 * r + 17); }
  void Quantity(const std::string& text) { InterForm->QuantityEditor->SetText(text); }
  const std::string& Shown() const { return InterForm->QuantityEditor->Text; }

  std::optional<ScopedWorkingFolder> working_;
};

TEST_F(ShopList, TheResultFillsTheGoodsRows) {
  const TQe_BiImgList& list = *InterForm->GoodsList;
  EXPECT_TRUE(list.Visible);
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"herb", "coat", "Ask me", "relic"}));
  EXPECT_EQ(list.Column4, (std::vector<std::string>{"20", "100", "", "0"}));
  EXPECT_EQ(list.Column2[0], cp874("สิ่งของพิเศษ") + " ");
  EXPECT_EQ(list.RowPitchPx, 35);
  EXPECT_EQ(list.TextIndent, 32);
  EXPECT_EQ(InterForm->Text, "What will you buy?");
  EXPECT_TRUE(InterForm->AnswerButtons[0]->Visible);
  EXPECT_FALSE(InterForm->AnswerButtons[1]->Visible);
  EXPECT_EQ(Shown(), "1");
}

// The list stands at (19, 60) of the window, 405 wide and four rows high, its scroll bar at its
// right edge, whether a question stands above it or not: a click in the middle of the first
// row's text, where the window shows it, buys from that row.
TEST_F(ShopList, AClickWhereTheFirstRowStandsBuysFromIt) {
  server_->Reply(ShowSurface(2));
  ASSERT_TRUE(FramesUntil([] { return InterForm->Text.empty(); }));
  Frame();
  const TPoint at = InterForm->GetScreenPos();
  Input().Move(at.X + 19 + 40, at.Y + 60 + 17);
  Frame();
  Input().Press();
  Input().Release();
  Frame();
  ClickOn(*InterForm->BuyButton);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(27, 1).U8(0).U16(1).Bytes());
  const TRect list = InterForm->GoodsList->GetScreenRect();
  EXPECT_EQ(list.Right, at.X + 19 + 405);
  EXPECT_EQ(InterForm->ScrollBar->GetScreenRect().Left, list.Right);
}

TEST_F(ShopList, TheArrowsKeepTheQuantityInItsRange) {
  struct TArrowCase {
    const char* before;
    bool up;
    const char* after;
  };
  const TArrowCase cases[] = {{"1", true, "2"},    {"", true, "1"},         {"1250", true, "1250"},
                              {"1251", true, "1"}, {"0", true, "1"},        {"1", false, "0"},
                              {"", false, "0"},    {"1250", false, "1249"}, {"0", false, "0"}};
  for (const TArrowCase& c : cases) {
    SCOPED_TRACE(std::string(c.before) + (c.up ? " up" : " down"));
    Quantity(c.before);
    ClickOn(c.up ? *InterForm->UpButton : *InterForm->DownButton, 4, 4);
    EXPECT_EQ(Shown(), c.after);
  }
}

TEST_F(ShopList, BuyingSendsTheRowAndTheQuantity) {
  ClickOn(*InterForm->BuyButton);
  NothingSentSince(0);  // no row chosen
  ClickRow(0);
  EXPECT_EQ(InterForm->RowChosen, 1);
  for (const char* refused : {"0", "1251", ""}) {
    Quantity(refused);
    ClickOn(*InterForm->BuyButton);
  }
  NothingSentSince(0);
  Quantity("2");
  ClickOn(*InterForm->BuyButton);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(27, 1).U8(0).U16(2).Bytes());
  // The server's answer fills the bag; the window stays as it was.
  server_->Reply(TBodyBuilder(27, 1).U8(0));
  server_->Reply(TBodyBuilder(23, 6).U16(ShopHerb).U16(2).U32(0).U32(0));
  ASSERT_TRUE(
      FramesUntil([] { return Player->Bag[1].Id == ShopHerb && Player->Bag[1].Count == 2; }));
  EXPECT_TRUE(InterForm->Visible);

  // A double click on the coat buys one, whatever the editor holds.
  Quantity("5");
  DoubleClickOn(*InterForm->GoodsList, 40, 35 + 17);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], TBodyBuilder(27, 1).U8(1).U16(1).Bytes());
}

TEST_F(ShopList, RowsThatAreNotForSaleAreNotChosen) {
  ClickRow(1);
  ASSERT_EQ(InterForm->ChosenRow, 1);
  ClearPanel();
  ClickRow(3);
  EXPECT_EQ(Panel(), cp874("สิ่งของนี้งดขายชั่วคราว"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
  EXPECT_EQ(InterForm->ChosenRow, 1);
  ClearPanel();
  ClickRow(2);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  EXPECT_EQ(InterForm->ChosenRow, 1) << "a plain line leaves the choice";
  EXPECT_EQ(InterForm->GoodsList->SelectedIndex, 1);
}

TEST_F(ShopList, AnswersAndTheCloseSendTheirBytes) {
  ClickOn(*InterForm->AnswerButtons[0]);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(20, 9).U8(20).Bytes());
  EXPECT_FALSE(InterForm->Visible);
  OpenShop();
  ClickRow(0);
  Quantity("7");
  ClickOn(*InterForm->CloseButton);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], TBodyBuilder(20, 9).U8(40).Bytes());
  EXPECT_FALSE(InterForm->Visible);
  EXPECT_EQ(InterForm->RowChosen, 0);
  EXPECT_EQ(Shown(), "1");
  OpenShop();
  ClickOn(*InterForm->BuyButton);
  NothingSentSince(2);
}

// Esc is the close buttons' key: it sends their answer and clears the choice, also while the
// talk that opened the shop holds Esc from the other windows.
TEST_F(ShopList, EscClosesTheShopAsItsCloseButtonsDo) {
  struct TEscCase {
    const char* name;
    bool talkHeld;
  };
  size_t sent = 0;
  for (const TEscCase& c : {TEscCase{"with no talk", false}, TEscCase{"while a talk runs", true}}) {
    SCOPED_TRACE(c.name);
    if (!InterForm->Visible) OpenShop();
    if (c.talkHeld) {
      server_->Reply(TBodyBuilder(20, 12));
      ASSERT_TRUE(FramesUntil([] { return EventManage->EventRunning; }));
    }
    ClickRow(0);
    Input().Key(vkEscape);
    Frame();
    EXPECT_FALSE(InterForm->Visible);
    EXPECT_EQ(InterForm->RowChosen, 0);
    const std::vector<std::string> got = Sent(++sent);
    ASSERT_EQ(got.size(), sent);
    EXPECT_EQ(got.back(), TBodyBuilder(20, 9).U8(40).Bytes());
  }
}

// The lover shop: surface 6 on map 12911.
class LoverShop : public ShopList {
 protected:
  void Prepare() override {
    ShopList::Prepare();
    folder_.Write("Data/Eve.Emg", MapEvents(LoverMap, 6));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    TEnterMessage entry;
    entry.Id = ShopperId;
    entry.MapNo = LoverMap;
    entry.X = 400;
    entry.Y = 300;
    entry.Name = "Me";
    server_->Reply(LocalEnterMessage(entry));
    TLookMessage lover;
    lover.Id = LoverId;
    lover.Name = "Lover";
    server_->Reply(LookMessage(lover));
    ASSERT_TRUE(Settled([] { return Player->MapNo == LoverMap; }));
    server_->Reply(ShowSurface(6));
    ASSERT_TRUE(FramesUntil([] { return InterForm->Visible; }));
    Frame();
    ClickRow(0);
    Quantity("3");
    ClickOn(*InterForm->BuyButton);
    ASSERT_TRUE(Qe_SendLoverForm->Visible) << "the purchase goes to someone";
  }
  void Name(const std::string& name) { Qe_SendLoverForm->NameEditor->SetText(name); }
};

TEST_F(LoverShop, TheOwnNameSendsTheOwnId) {
  NothingSentSince(0);
  Name("Me");
  ClickOn(*Qe_SendLoverForm->OkButton);
  const std::vector<std::string> got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], TBodyBuilder(25, 31).I32(ShopperId).Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(27, 1).U8(0).U16(3).Bytes());
  EXPECT_FALSE(Qe_SendLoverForm->Visible);
}

TEST_F(LoverShop, AKnownPlayerGetsThePurchase) {
  Name("Lover");
  ClickOn(*Qe_SendLoverForm->OkButton);
  const std::vector<std::string> got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], TBodyBuilder(25, 31).I32(LoverId).Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(27, 1).U8(0).U16(3).Bytes());
}

TEST_F(LoverShop, AnUnknownNameIsNotOnline) {
  Name("Nobody");
  ClearPanel();
  ClickOn(*Qe_SendLoverForm->OkButton);
  EXPECT_EQ(Panel(), cp874("ฝ่ายตรงข้ามไม่ออนไลน์"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
  NothingSentSince(0);
  EXPECT_TRUE(Qe_SendLoverForm->Visible);
}

TEST_F(LoverShop, AnInvalidQuantityNamesTheReceiverOnly) {
  Quantity("1251");
  Name("Me");
  ClickOn(*Qe_SendLoverForm->OkButton);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(25, 31).I32(ShopperId).Bytes());
  NothingSentSince(1);
  EXPECT_TRUE(Qe_SendLoverForm->Visible);
}
}  // namespace
}  // namespace npc_shop_test
