// The demo's NPC shop and player trade, as a person plays them: a walk to the map's
// north-west, a click on the Shopkeeper opens its list, the herbs' row, the up arrow and the
// buy button buy two, the close button ends the talk; then Trader asks for a trade, the player
// marks the herbs, offers 100, confirms, and accepts once Trader's offer is in; the demo
// server completes the exchange and the window closes. The server shows what it received. A
// second play clicks once on the money field's 0, as a person does, and types the amount.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The sample pictures' colours: the Shopkeeper's body (an NPC's), the shop window, the trade
// window and its trade button.
constexpr uint32_t ShopNpcRgb = 0x30A050, ShopFormRgb = 0x303848, TradeFormRgb = 0x383040,
                   TradeButtonRgb = 0x286878, ShopHerbRgb = 0x30A040;
// The shop window, centred; its list's first row; the trade window where it first shows.
constexpr int32_t ShopLeft = (800 - 452) / 2, ShopTop = (600 - 250) / 2;
constexpr int32_t ShopRowY = ShopTop + 34 + 20 + 4 + 17;
constexpr int32_t TradeLeft = 360, TradeTop = 244;

class ShopTradeE2E : public SampleGameE2E {
 protected:
  // The purchase, the confirmed offer and the decision, shown when the server stops.
  ShopTradeE2E()
      : SampleGameE2E({"--show", "1B01:0:5", "--show", "1902:0:7", "--show", "1903:0:3", "--show",
                       "1401:0:4"}) {}

  // From the start of the program onto the sample map, to the Shopkeeper and its list: the
  // herbs' row, the up arrow (1 to 2), the buy button and the close button buy two herbs;
  // Trader's request then opens the trade window with the bag's herbs in its own half.
  void BuyHerbsUntilTraderAsks(uint64_t& main) {
    // The walk near the Shopkeeper at (160, 140).
    int32_t viewX = 0, viewY = 0;
    WalkToTheNorthWestRole(main, viewX, viewY, {145, 95, 176, 140}, ShopNpcRgb, "shop_walk");
    if (HasFatalFailure()) return;
    ClickGame(main, 160 - viewX, 140 - viewY + 4);
    RestPointer(main);
    const bool open =
        WaitFor([&] { return Shows(main, ShopLeft + 445, ShopTop + 243, ShopFormRgb); });
    if (!open) Keep(input_.CaptureWindow(main), "shop_list");
    ASSERT_TRUE(open) << "no shop list\n" << server_.Log();
    // The herbs' row, the up arrow (1 to 2) and the buy button; then the close button.
    ClickGame(main, ShopLeft + 24 + 40, ShopRowY);
    ClickGame(main, ShopLeft + 55 + 4, ShopTop + 207 + 5);
    ClickGame(main, ShopLeft + 151 + 17, ShopTop + 206 + 12);
    ClickGame(main, ShopLeft + 353 + 35, ShopTop + 206 + 12);
    RestPointer(main);

    // Trader's request opens the trade window.
    const bool trade =
        WaitFor([&] { return Shows(main, TradeLeft + 300, TradeTop + 15, TradeFormRgb); });
    if (!trade) Keep(input_.CaptureWindow(main), "shop_trade");
    ASSERT_TRUE(trade) << "no trade window";
    ASSERT_TRUE(WaitFor([&] {
      return Shows(main, TradeLeft + 223 + 27, TradeTop + 60 + 4, ShopHerbRgb);
    })) << "the bag's herbs are not in the own half";
  }

  // The both-OK button, until the trade button stands in its place.
  void ConfirmTheOffer(uint64_t main) {
    ClickGame(main, TradeLeft + 79 + 35, TradeTop + 281 + 12);
    RestPointer(main);
    ASSERT_TRUE(WaitFor([&] {
      return Shows(main, TradeLeft + 177 + 3, TradeTop + 281 + 3, TradeButtonRgb);
    })) << "no trade button after the confirmation";
  }
};

TEST_F(ShopTradeE2E, TheShopSellsHerbsAndTraderTradesForThem) {
  uint64_t main = 0;
  BuyHerbsUntilTraderAsks(main);
  if (HasFatalFailure()) return;
  // The herbs are marked, 100 typed into the money field (beside its 0), the offer confirmed.
  ClickGame(main, TradeLeft + 223 + 16, TradeTop + 60 + 16);
  ClickGame(main, TradeLeft + 248 + 64, TradeTop + 242 + 12);
  Type("100");
  ConfirmTheOffer(main);
  if (HasFatalFailure()) return;
  ClickGame(main, TradeLeft + 177 + 35, TradeTop + 281 + 12);
  RestPointer(main);
  const bool closed =
      WaitFor([&] { return !Shows(main, TradeLeft + 300, TradeTop + 15, TradeFormRgb); });
  if (!closed) Keep(input_.CaptureWindow(main), "shop_trade_end");
  ASSERT_TRUE(closed) << "the trade window stayed";
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 1B01:0:5 1B 01 00 02 00"), std::string::npos) << log;
  // The confirmed offer: the money the field took (its 0 and the keys typed) and bag slot 1.
  const size_t offer = log.find("shown 1902:0:7 19 02 ");
  ASSERT_NE(offer, std::string::npos) << log;
  EXPECT_EQ(log.substr(log.find('\n', offer) - 8, 8), "00 00 01") << log;
  EXPECT_NE(log.find("shown 1903:0:3 19 03 01"), std::string::npos) << log;
}

// One click on the own money field's "0", as a person clicks it: the move and the press in one
// go, and the digits typed at once; the field takes them and the confirmed offer carries them.
TEST_F(ShopTradeE2E, OneClickOnTheTradeMoneysZeroTakesTheAmount) {
  uint64_t main = 0;
  BuyHerbsUntilTraderAsks(main);
  if (HasFatalFailure()) return;
  ClickGame(main, TradeLeft + 223 + 16, TradeTop + 60 + 16);
  // The field's text ends 4 pixels inside its right edge; its "0" is the 8 pixels before.
  ClickAt(main, TradeLeft + 248 + 128 - 4 - 4, TradeTop + 242 + 12);
  Type("100");
  ConfirmTheOffer(main);
  if (HasFatalFailure()) return;
  const std::string log = server_.Stop();
  // 100 offered, and bag slot 1.
  EXPECT_NE(log.find("shown 1902:0:7 19 02 64 00 00 00 01"), std::string::npos) << log;
}
}  // namespace
