// The demo's banks as a person plays them: a walk to the map's north-west, a coat bought at the
// Shopkeeper; a click on the Banker opens the money bank, an amount set with the arrows and the
// deposit arrow put money into the bank, another amount and the withdrawal arrow take some back,
// and the close button leaves (30/8, then 20/6); a second click opens the item bank, the coat
// marked and deposited shows in the bank, and taken back it returns to the bag. The server shows
// what it received.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The sample pictures' colours: the NPCs' bodies, the shop window, the two banks, their arrows
// and close buttons, and the coat.
constexpr uint32_t BankNpcRgb = 0x30A050, BankShopRgb = 0x303848, MoneyBankRgb = 0x304038,
                   ItemBankRgb = 0x303840, DepositRgb = 0x287878, WithdrawRgb = 0x787828,
                   BankCloseRgb = 0x785028, BankCoatRgb = 0xA06030, ArrowRgb = 0x806020;
constexpr int32_t BankShopLeft = (800 - 452) / 2, BankShopTop = (600 - 250) / 2;
constexpr int32_t BankShopRowY = BankShopTop + 34 + 20 + 4 + 17;
constexpr int32_t MoneyLeft = (800 - 385) / 2, MoneyTop = (600 - 210) / 2;
constexpr int32_t ItemLeft = (800 - 441) / 2, ItemTop = (600 - 510) / 2;

class BankE2E : public SampleGameE2E {
 protected:
  // The money requests, the item bank's moves, the leave and the step's end, shown when the
  // server stops.
  BankE2E()
      : SampleGameE2E({"--show", "1D02:0:6", "--show", "1D01:0:6", "--show", "1E02:0:3", "--show",
                       "1E01:0:3", "--show", "1E08:0:2", "--show", "1406:0:2", "--show", "1B01:0:5",
                       "--show", "1401:0:4"}) {}

  // Whether a pixel of the colour lies in the box.
  bool FindRgb(uint64_t window, const TRect& box, uint32_t rgb) {
    TPoint at;
    return SampleGameE2E::FindRgb(window, box, rgb, at);
  }
  // How often the server has seen requests of the start so far.
  size_t Seen(const std::string& start) {
    const std::string log = server_.Log(), line = "seen " + start;
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  }
  // A click on the Banker until the window opens: a click that comes while the talk before
  // it is still ending only asks for the next step.
  bool ClickBanker(uint64_t window, int32_t viewX, int32_t viewY, int32_t x, int32_t y,
                   uint32_t rgb) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickGame(window, 240 - viewX, 280 - viewY + 4);
      RestPointer(window);
      if (WaitFor([&] { return Shows(window, x, y, rgb); })) return true;
    }
    return false;
  }
};

TEST_F(BankE2E, MoneyGoesIntoTheBankAndOutAndACoatIsKeptThere) {
  uint64_t main = 0;
  // To the map's north-west, near the Shopkeeper and the Banker.
  int32_t viewX = 0, viewY = 0;
  WalkToTheNorthWestRole(main, viewX, viewY, {225, 235, 256, 280}, BankNpcRgb, "bank_walk");
  if (HasFatalFailure()) return;

  // A coat from the Shopkeeper (row 1, one piece); the close button ends the talk.
  ClickGame(main, 160 - viewX, 140 - viewY + 4);
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] {
    return Shows(main, BankShopLeft + 445, BankShopTop + 243, BankShopRgb);
  })) << "no shop list";
  ClickGame(main, BankShopLeft + 24 + 40, BankShopRowY + 35);
  ClickGame(main, BankShopLeft + 151 + 17, BankShopTop + 206 + 12);
  ClickGame(main, BankShopLeft + 353 + 35, BankShopTop + 206 + 12);
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] {
    return !Shows(main, BankShopLeft + 445, BankShopTop + 243, BankShopRgb);
  })) << "the shop list stayed";

  // The Banker's money bank once the shop's talk is over: 500 deposited, 200 withdrawn, then
  // the close button.
  ASSERT_TRUE(WaitFor([&] { return Seen("1406") >= 1; })) << "the shop's talk did not end";
  const bool money = ClickBanker(main, viewX, viewY, MoneyLeft + 20, MoneyTop + 150, MoneyBankRgb);
  if (!money) Keep(input_.CaptureWindow(main), "bank_money");
  ASSERT_TRUE(money) << "no money bank\n" << server_.Log();
  // The up arrows step the amounts from 0: three deposited, then two withdrawn.
  for (int k = 0; k < 3; ++k) ClickButton(main, MoneyLeft + 239, MoneyTop + 100, 9, 10, ArrowRgb);
  ClickButton(main, MoneyLeft + 177, MoneyTop + 67, 27, 22, DepositRgb);
  ASSERT_TRUE(WaitFor([&] { return Seen("1D02") >= 1; })) << "no deposit";
  for (int k = 0; k < 2; ++k) ClickButton(main, MoneyLeft + 39, MoneyTop + 101, 9, 10, ArrowRgb);
  ClickButton(main, MoneyLeft + 177, MoneyTop + 102, 27, 22, WithdrawRgb);
  ASSERT_TRUE(WaitFor([&] { return Seen("1D01") >= 1; })) << "no withdrawal";
  const size_t ends = Seen("1406");
  ClickButton(main, MoneyLeft + 385 - 70, MoneyTop + 210 - 25, 70, 25, BankCloseRgb);
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] { return !Shows(main, MoneyLeft + 20, MoneyTop + 150, MoneyBankRgb); }))
      << "the money bank stayed";

  // A second click: the item bank. The coat in bag slot 2 marked and deposited shows in the
  // bank's first slot; marked there and taken, it is back in the bag.
  ASSERT_TRUE(WaitFor([&] { return Seen("1E08") >= 1 && Seen("1406") > ends; }))
      << "the money bank's service did not end";
  const bool items = ClickBanker(main, viewX, viewY, ItemLeft + 430, ItemTop + 300, ItemBankRgb);
  if (!items) Keep(input_.CaptureWindow(main), "bank_items");
  ASSERT_TRUE(items) << "no item bank\n" << server_.Log();
  const int32_t bagX = ItemLeft + 241 + 36, bagY = ItemTop + 62;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, bagX + 27, bagY + 4, BankCoatRgb); }))
      << "the coat is not in the bag's second slot";
  ClickGame(main, bagX + 16, bagY + 16);
  ClickButton(main, ItemLeft + 206, ItemTop + 99, 27, 22, DepositRgb);
  const int32_t bankX = ItemLeft + 23, bankY = ItemTop + 62;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, bankX + 27, bankY + 4, BankCoatRgb); }))
      << "the coat did not come into the bank";
  EXPECT_FALSE(Shows(main, bagX + 27, bagY + 4, BankCoatRgb)) << "the coat stayed in the bag";
  ClickGame(main, bankX + 16, bankY + 16);
  ClickButton(main, ItemLeft + 207, ItemTop + 180, 27, 22, WithdrawRgb);
  ASSERT_TRUE(WaitFor([&] { return Shows(main, bagX + 27, bagY + 4, BankCoatRgb); }))
      << "the coat did not come back";
  ClickButton(main, ItemLeft + 258, ItemTop + 466, 70, 25, BankCloseRgb);
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] { return !Shows(main, ItemLeft + 430, ItemTop + 300, ItemBankRgb); }))
      << "the item bank stayed";

  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 1B01:0:5 1B 01 01 01 00"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1D02:0:6 1D 02 03 00 00 00"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1D01:0:6 1D 01 02 00 00 00"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1E02:0:3 1E 02 02"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1E01:0:3 1E 01 01"), std::string::npos) << log;
  // Each visit ends with the leave and then the step's end.
  const size_t leave = log.find("shown 1E08:0:2 1E 08");
  ASSERT_NE(leave, std::string::npos) << log;
  EXPECT_NE(log.find("shown 1406:0:2 14 06", leave), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1E08:0:2 1E 08", leave + 1), std::string::npos) << "the second leave";
}
}  // namespace
