// The player trade over the scripted server's socket: a click on another
// player in the trade mode asks for the trade, the server's answer opens the
// window, the player marks a stack and types money, confirms, the partner's
// offer fills the left row, and the outcome closes the window; and the
// refusals of a mark, of the money and of a request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cross_server.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "games/sport_manage.h"
#include "items/item_table.h"
#include "items/trade_fnpc_manage.h"
#include "items/trade_manage.h"
#include "items/trade_menu.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace trade_socket_test {
namespace {
using namespace table_rows;

// Plays the client's side of a player trade against a scripted server, with real clicks on the
// window and a comparison of the bytes that arrive. SetUp gives each test 1500 money, 30 herbs in
// bag slot 1 and a Trader on the map. The request lists grow through a test, so the counts given
// to Sent and NothingSentSince are totals and not steps. The sub-codes of 25 differ by direction:
// 2 is the player's confirmation going out and the outcome coming in, 3 the player's decision
// going out and the partner's offer coming in.
constexpr int32_t TradeOwnId = 4001, TraderId = 3005;
constexpr uint16_t TradeHerb = 501, TradeCoat = 502, TradeBanned = 503, ArmyGoods = 504,
                   TradeBound = 505;

// Each item stands for one rule of marking. The seal and the banner carry the same restriction,
// but the banner's category turns the plain ban into a question of army; the badge reaches the
// same question through its trade flag.
std::string TradeItems() {
  return ItemFile()
      .Add(Item(TradeHerb).Name("herb").Picture(12).Kind(9).Category(17))
      .Add(Item(TradeCoat).Name("coat").Picture(11).Kind(2))
      .Add(Item(TradeBanned).Name("seal").Kind(9).Restrictions(0x02))
      .Add(Item(ArmyGoods).Name("banner").Kind(9).Category(53).Restrictions(0x02))
      .Add(Item(TradeBound).Name("badge").Kind(9).TradeFlags(0x01))
      .Bytes();
}

// A bag stack from the server (23/6: id, count, attributes, points).
std::string BagAdd(uint16_t id, uint8_t count) {
  return TBodyBuilder(23, 6).U16(id).U16(count).U32(0).U32(0);
}

class TradeOverSocket : public ItemsSocketTest {
 protected:
  TradeOverSocket() : ItemsSocketTest(TradeOwnId) {}
  void Prepare() override { folder_.Write("Data/Item.Dat", TradeItems()); }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // code below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    server_->Reply(TBodyBuilder(26, 4).I32(1500).I32(0));
    server_->Reply(BagAdd(TradeHerb, 30));
    TLookMessage trader;
    trader.Id = TraderId;
    trader.MapNo = 1;
    trader.X = 460;
    trader.Y = 300;
    trader.Name = "Trader";
    server_->Reply(OtherEnterMessage(trader));
    // The three replies may be handled in different frames, so the wait covers all their effects.
    // Index 0 means that the player is not on the map.
    ASSERT_TRUE(Settled([] {
      return HumManage->IndexOfId(TraderId) != 0 && Player->Bag[1].Id == TradeHerb &&
             Player->Money == 1500;
    }));
  }
  std::vector<std::string> TradeRequests() const { return ReceivedOf(25); }
  std::vector<std::string> Sent(size_t count) { return SentOf({25}, count); }
  void NothingSentSince(size_t before) {
    // Idle comes before the count so that a request still on its way would be seen.
    Idle();
    EXPECT_EQ(TradeRequests().size(), before) << "nothing is sent";
  }
  void ClickTrader(uint8_t mode) { ClickPlayer(mode, TraderId); }
  // The server's start opens the window without a request from the player, which lets the other
  // tests skip the click on the Trader.
  void OpenTrade() {
    server_->Reply(TBodyBuilder(25, 1).I32(TraderId));
    ASSERT_TRUE(FramesUntil([] { return Hx_TradeMenu->Visible; }));
  }
};

TEST_F(TradeOverSocket, AWholeTrade) {
  ClickTrader(9);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(25, 1).I32(TraderId).Bytes());
  EXPECT_EQ(TradeManage->PartnerId, TraderId);
  EXPECT_FALSE(Hx_TradeMenu->Visible) << "the server opens the trade";

  OpenTrade();
  THx_TradeMenu& w = *Hx_TradeMenu;
  EXPECT_EQ(w.PartnerName->Text, "Trader");
  EXPECT_EQ(w.OwnName->Text, "Me");
  EXPECT_EQ(w.OwnMoney->Text, "0");
  EXPECT_EQ(w.PartnerMoney->Text, "0");
  EXPECT_TRUE(w.BothOkButton->Visible);
  EXPECT_FALSE(w.TradeButton->Visible);
  // The own cells are filled from the bag during a frame, so they can be checked or clicked only
  // after one has run.
  Frame();
  EXPECT_EQ(w.OwnCells[1]->ItemId, TradeHerb) << "the own row mirrors the bag";
  EXPECT_EQ(w.OwnCells[1]->Count, 30);

  ClickOn(*w.OwnCells[1]);
  EXPECT_EQ(w.OwnCells[1]->Marked, 1);
  ClickOn(*w.OwnMoney);
  // The field starts with 0 in it; emptying it makes the typed digits the whole amount.
  w.OwnMoney->SetText("");
  Input().Text("200");
  Frame();
  EXPECT_EQ(w.OwnMoney->Text, "200");
  ClickOn(*w.BothOkButton);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  // The confirmation is the money in 32 bits followed by one byte for each marked slot, here slot
  // 1.
  EXPECT_EQ(got[1], TBodyBuilder(25, 2).I32(200).U8(1).Bytes());
  EXPECT_FALSE(w.BothOkButton->Visible);
  EXPECT_TRUE(w.TradeButton->Visible);
  // Confirmed: the marks are frozen.
  ClickOn(*w.OwnCells[1]);
  ClickOn(*w.OwnCells[2]);
  EXPECT_EQ(w.OwnCells[1]->Marked, 1);
  EXPECT_EQ(w.OwnCells[2]->Marked, 0);

  // The partner offers 50 and a coat with its attributes and growth points.
  server_->Reply(
      TBodyBuilder(25, 3).U32(50).U16(TradeCoat).U8(1).U8(7).U8(2).U8(103).U8(4).U32(0).Bytes());
  ASSERT_TRUE(FramesUntil([&] { return w.PartnerCells[1]->ItemId == TradeCoat; }));
  EXPECT_EQ(w.PartnerMoney->Text, "50");
  EXPECT_EQ(w.PartnerCells[1]->Count, 1);
  EXPECT_EQ(w.PartnerCells[1]->Hint, "coat");
  // The four bytes after the count fill the first four attributes in their order.
  EXPECT_EQ(w.PartnerCells[1]->Attributes, (std::array<uint8_t, 5>{7, 2, 103, 4, 0}));
  EXPECT_EQ(w.PartnerCells[2]->ItemId, 0u);

  ClickOn(*w.TradeButton);
  got = Sent(3);
  ASSERT_EQ(got.size(), 3u);
  // Decision 1 agrees to the trade; the cancel test below expects 2.
  EXPECT_EQ(got[2], TBodyBuilder(25, 3).U8(1).Bytes());
  EXPECT_TRUE(w.Visible) << "the window waits for the outcome";

  ClearPanel();
  server_->Reply(TBodyBuilder(25, 2).U8(4));
  ASSERT_TRUE(FramesUntil([&] { return !w.Visible; }));
  EXPECT_EQ(Panel(), cp874("ทั้งสองฝ่ายซื้อขายสำเร็จ"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000);
}

TEST_F(TradeOverSocket, CancelAndTheCloseButtonSendTheCancelDecision) {
  OpenTrade();
  THx_TradeMenu& w = *Hx_TradeMenu;
  ClickOn(*w.CancelButton);
  // Possible only because cancelling leaves the window open. It sends the decision and, as in the
  // whole trade, waits for the server.
  ClickOn(*w.CloseSmall, 4, 4);
  const std::vector<std::string> got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], TBodyBuilder(25, 3).U8(2).Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(25, 3).U8(2).Bytes());
  EXPECT_TRUE(w.Visible);
}

struct TTradeMarkCase {
  const char* name;
  uint16_t item;
  uint32_t ownArmy, partnerArmy;
  uint8_t delivery;
  const char* text;  // the refusal, or null when the click marks
};

TEST_F(TradeOverSocket, MarksAreRefusedByTheItemsRulesInTheirOrder) {
  // The rows also fix the order of the rules. The banner shows the army's refusal and not the ban,
  // passes when both armies are equal, and is still refused while being delivered.
  const TTradeMarkCase cases[] = {
      {"a herb", TradeHerb, 0, 0, 0, nullptr},
      {"forbidden to trade", TradeBanned, 0, 0, 0, "สิ่งของนี้ห้ามซื้อขาย"},
      {"army goods, other army", ArmyGoods, 1, 2, 0, "กองทัพเดียวกันจึงจะสามารถซื้อขายสิ่งของนี้"},
      {"army goods, same army skip the ban", ArmyGoods, 3, 3, 0, nullptr},
      {"bound, other army", TradeBound, 1, 0, 0, "กองทัพเดียวกันจึงจะสามารถซื้อขายสิ่งของนี้"},
      {"bound, same army", TradeBound, 4, 4, 0, nullptr},
      {"being delivered", TradeHerb, 0, 0, 1, "สิ่งของนี้กำลังส่งด่วน,ไม่สามารถซื้อขาย"},
      {"army goods being delivered", ArmyGoods, 3, 3, 1, "สิ่งของนี้กำลังส่งด่วน,ไม่สามารถซื้อขาย"},
  };
  OpenTrade();
  THx_TradeMenu& w = *Hx_TradeMenu;
  // Refers to the live entry, so the partner's army can be changed without another message from
  // the server.
  TPlayers& trader = *Players[size_t(HumManage->IndexOfId(TraderId))];
  for (const TTradeMarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Player->Bag[3].Clear();
    Player->Bag[3].Put(c.item, 1, 0, 0, 0, 0, 0, 0);
    Player->Bag[3].InDelivery = c.delivery;
    Player->OrganId = c.ownArmy;
    trader.OrganId = c.partnerArmy;
    // The old mark and the old panel text are removed, since either could pass for this case's
    // result. The frame after that brings the new stack into the cell before the click.
    w.OwnCells[3]->Marked = 0;
    ClearPanel();
    Frame();
    ClickOn(*w.OwnCells[3]);
    if (c.text) {
      EXPECT_EQ(Panel(), cp874(c.text));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200);
      EXPECT_EQ(w.OwnCells[3]->Marked, 0);
    } else {
      EXPECT_FALSE(Px_MsgPanel->Visible);
      EXPECT_EQ(w.OwnCells[3]->Marked, 1);
    }
  }
  // A partner's restricted item shows the same refusal and is never marked.
  server_->Reply(TBodyBuilder(25, 3).U32(0).U16(TradeBanned).U8(1).U32(0).U32(0).Bytes());
  ASSERT_TRUE(FramesUntil([&] { return w.PartnerCells[1]->ItemId == TradeBanned; }));
  ClearPanel();
  ClickOn(*w.PartnerCells[1]);
  EXPECT_EQ(Panel(), cp874("สิ่งของนี้ห้ามซื้อขาย"));
  // Cell 2 holds nothing, so the sum below covers a restricted item and an empty cell together.
  ClickOn(*w.PartnerCells[2]);
  EXPECT_EQ(w.PartnerCells[1]->Marked + w.PartnerCells[2]->Marked, 0);
}

TEST_F(TradeOverSocket, AnEmptiedSlotLosesItsMarkUntilConfirmed) {
  server_->Reply(BagAdd(TradeCoat, 1));  // into slot 2
  ASSERT_TRUE(FramesUntil([] { return Player->Bag[2].Id == TradeCoat; }));
  OpenTrade();
  THx_TradeMenu& w = *Hx_TradeMenu;
  Frame();
  // Slot 25 is empty. The slots are clicked from high to low, so the ascending order in the
  // request cannot come from the order of the clicks.
  ClickOn(*w.OwnCells[25]);
  ClickOn(*w.OwnCells[2]);
  ClickOn(*w.OwnCells[1]);
  EXPECT_EQ(w.OwnCells[25]->Marked, 0) << "an empty slot's mark goes at the next frame";
  Player->Bag[2].Clear();
  Frame();
  EXPECT_EQ(w.OwnCells[2]->Marked, 0);
  // Clicked while empty, refilled and clicked again, the slot must appear just once in the
  // request.
  ClickOn(*w.OwnCells[2]);
  Player->Bag[2].Put(TradeCoat, 1, 0, 0, 0, 0, 0, 0);
  Frame();
  ClickOn(*w.OwnCells[2]);
  ClickOn(*w.BothOkButton);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(25, 2).I32(0).U8(1).U8(2).Bytes()) << "slots ascending";
  Player->Bag[2].Clear();
  Frame();
  EXPECT_EQ(w.OwnCells[2]->Marked, 1) << "confirmed marks stay";
}

TEST_F(TradeOverSocket, TheMoneyOfferedMustBeCarried) {
  OpenTrade();
  THx_TradeMenu& w = *Hx_TradeMenu;
  // One more than the 1500 carried. The confirm button stays, so the player can correct the
  // amount.
  w.OwnMoney->SetText("1501");
  ClearPanel();
  ClickOn(*w.BothOkButton);
  EXPECT_EQ(Panel(), cp874("เงินทองบนตัวไม่พอ"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200);
  NothingSentSince(0);
  EXPECT_TRUE(w.BothOkButton->Visible);
  // A number past 32 bits is no amount: nothing is sent and nothing shows.
  w.OwnMoney->SetText("99999999999");
  ClearPanel();
  ClickOn(*w.BothOkButton);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  NothingSentSince(0);
  w.OwnMoney->SetText("");
  ClickOn(*w.BothOkButton);
  EXPECT_EQ(w.OwnMoney->Text, "0");
  // Changed after the click: the request still carries 0, the amount the field held when it was
  // confirmed.
  w.OwnMoney->SetText("1500");
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(25, 2).I32(0).Bytes()) << "an empty field offers 0";
}

TEST_F(TradeOverSocket, EqualMoneyIsAcceptedAndAMiniGameStopsTheTrade) {
  OpenTrade();
  THx_TradeMenu& w = *Hx_TradeMenu;
  w.OwnMoney->SetText("1500");
  ClickOn(*w.BothOkButton);
  ASSERT_EQ(Sent(1).size(), 1u);
  EXPECT_EQ(TradeRequests()[0], TBodyBuilder(25, 2).I32(1500).Bytes());
  // A kind other than 0 stands for a running mini game. The total stays at 1, the confirmation
  // sent before it.
  SportManage->Kind = 3;
  ClearPanel();
  ClickOn(*w.TradeButton);
  EXPECT_EQ(Panel(), cp874("ขณะนี้งดใช้ Function นี้"));
  NothingSentSince(1);
  SportManage->Kind = 0;
}

TEST_F(TradeOverSocket, AStartForAPlayerNotOnTheMapOpensNothing) {
  server_->Reply(TBodyBuilder(25, 1).I32(9999));
  // This reply is a marker. It follows the start for the unknown player, so once the money reads
  // 1501 the start has been handled and a closed window means it was ignored.
  server_->Reply(TBodyBuilder(26, 1).I32(1));
  ASSERT_TRUE(FramesUntil([] { return Player->Money == 1501; }));
  EXPECT_FALSE(Hx_TradeMenu->Visible);
}

// A null text means no refusal. In that case modes 9 and 10 send a request and another mode sends
// nothing.
struct TTradeAskCase {
  const char* name;
  uint8_t mode;
  uint16_t map;
  uint8_t arena;
  uint8_t fightState;
  int32_t id;  // the Trader's id for the click
  const char* text;
  uint32_t ms;
  bool partnerKept;    // PartnerId holds the clicked id
  uint8_t server = 0;  // the current server's number, when not the home one
};

TEST_F(TradeOverSocket, RequestsAreRefusedByPlaceAndPartner) {
  // The column partnerKept shows when the id is stored: the watched fight is refused before that,
  // while the sky god, the maps, the arenas and the other server are refused after it.
  const TTradeAskCase cases[] = {
      {"item trade", 9, 1, 0, 0, TraderId, nullptr, 0, true},
      {"general trade", 10, 1, 0, 0, TraderId, nullptr, 0, true},
      {"another mode", 2, 1, 0, 0, TraderId, nullptr, 0, false},
      {"watching a fight", 9, 1, 0, 4, TraderId, "ฝ่ายตรงข้ามอยู่ระหว่างชมการต่อสู้,ไม่สามารถซื้อขาย", 1500,
       false},
      {"a sky god", 9, 1, 0, 0, 120, "ไม่สามารถซื้อขายกับเทพสวรรค์", 1200, true},
      {"a sky god, generals", 10, 1, 0, 0, 120, "ไม่สามารถซื้อขายกับเทพสวรรค์", 1200, true},
      {"map 10991", 9, 10991, 0, 0, TraderId, "สถานที่นี้ห้ามซื้อขายแบบปลอดภัย", 1200, true},
      {"map 49909", 9, 49909, 0, 0, TraderId, "สถานที่นี้ห้ามซื้อขายแบบปลอดภัย", 1200, true},
      {"map 49909, generals", 10, 49909, 0, 0, TraderId, "สถานที่นี้ห้ามซื้อขายขุนพล", 1200, true},
      {"an arena", 9, 1, 1, 0, TraderId, "สถานที่นี้ห้ามซื้อขายแบบปลอดภัย", 1200, true},
      {"an arena, generals", 10, 1, 2, 0, TraderId, "สถานที่นี้ห้ามซื้อขายขุนพล", 1200, true},
      {"a cross-server", 9, 1, 0, 0, TraderId, "สถานที่นี้ห้ามซื้อขายแบบปลอดภัย", 1200, true, 95},
  };
  const uint8_t homeServer = ServerNo;
  TPlayers& trader = *Players[size_t(HumManage->IndexOfId(TraderId))];
  size_t sent = 0;
  for (const TTradeAskCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both ids are emptied, or the one kept by an earlier row would satisfy this one.
    TradeManage->PartnerId = TradeFNpcManage->PartnerId = 0;
    // The entry itself takes the row's id, so the click for 120 meets a player with that id.
    trader.Id = c.id;
    trader.FightState = c.fightState;
    Player->MapNo = c.map;
    Player->PkMode = c.arena;
    ServerNo = c.server != 0 ? c.server : homeServer;
    ClearPanel();
    ClickPlayer(c.mode, c.id);
    const int32_t kept = c.mode == 9 ? TradeManage->PartnerId : TradeFNpcManage->PartnerId;
    EXPECT_EQ(kept, c.partnerKept ? c.id : 0);
    if (c.text) {
      EXPECT_EQ(Panel(), cp874(c.text));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
      NothingSentSince(sent);
    } else if (c.mode == 9 || c.mode == 10) {
      const std::vector<std::string> got = Sent(++sent);
      ASSERT_EQ(got.size(), sent);
      // The item trade asks with sub-code 1 and the general trade with 10; the body is the
      // partner's id in both.
      EXPECT_EQ(got.back(), TBodyBuilder(25, c.mode == 9 ? 1 : 10).I32(c.id).Bytes());
    } else {
      NothingSentSince(sent);
    }
  }
  // The server number is a global and outlives the test, so it must go back to the value saved at
  // the start.
  ServerNo = homeServer;
  trader.Id = TraderId;
  trader.FightState = 0;
  Player->MapNo = 1;
  Player->PkMode = 0;
}
}  // namespace
}  // namespace trade_socket_test
