// The demo's banks as a person plays them: a walk to the map's north-west, a coat bought at the
// Shopkeeper; a click on the Banker opens the money bank, an amount typed and the deposit arrow
// put money into the bank, another amount and the withdrawal arrow take some back, and the
// close button leaves (30/8, then 20/6); a second click opens the item bank, the coat marked
// and deposited shows in the bank, and taken back it returns to the bag. The server shows what
// it received.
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
                   BankCloseRgb = 0x785028, BankCoatRgb = 0xA06030;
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
                       "1E01:0:3", "--show", "1E08:0:2", "--show", "1406:0:2", "--show",
                       "1B01:0:5"}) {}

  // Whether a pixel of the colour lies in the box.
  bool FindRgb(uint64_t window, const TRect& box, uint32_t rgb) {
    const TRgbImage shot = input_.CaptureWindow(window);
    for (int32_t y = box.Top; y < box.Bottom; ++y)
      for (int32_t x = box.Left; x < box.Right; ++x)
        if (NearRgb(shot.At(x, y), rgb)) return true;
    return false;
  }
  // The digits typed into an editor of the window after its "0" is rubbed out.
  void TypeAmount(uint64_t window, int32_t x, int32_t y, const std::string& digits) {
    ClickGame(window, x, y);
    PressKey("End");
    PressKey("BackSpace");
    Type(digits);
  }
};

TEST_F(BankE2E, MoneyGoesIntoTheBankAndOutAndACoatIsKeptThere) {
  uint64_t main = 0;
  EnterWorld(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, 400, 304, 0x3060E0); })) << "no sample map";
  // To the map's north-west in two clicks, as the shop's test walks, near the Shopkeeper at
  // (160, 140) and the Banker at (80, 140).
  int32_t viewX = 0, viewY = 0;
  ClickGame(main, 300, 50);
  RestPointer(main);
  ASSERT_TRUE(StillView(main, 200, 0, viewX, viewY)) << "the first walk did not end";
  ClickGame(main, 290 - viewX, 190 - viewY);
  RestPointer(main);
  ASSERT_TRUE(StillView(main, 0, 0, viewX, viewY)) << "the second walk did not end";
  const TRect around{65 - viewX, 95 - viewY, 96 - viewX, 140 - viewY};
  const bool seen = WaitFor([&] { return FindRgb(main, around, BankNpcRgb); });
  if (!seen) Keep(input_.CaptureWindow(main), "bank_walk");
  ASSERT_TRUE(seen) << "the Banker never came into view";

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

  // The Banker's money bank: 500 deposited, 200 withdrawn, then the close button.
  ClickGame(main, 80 - viewX, 140 - viewY + 4);
  RestPointer(main);
  const bool money =
      WaitFor([&] { return Shows(main, MoneyLeft + 20, MoneyTop + 150, MoneyBankRgb); });
  if (!money) Keep(input_.CaptureWindow(main), "bank_money");
  ASSERT_TRUE(money) << "no money bank\n" << server_.Log();
  TypeAmount(main, MoneyLeft + 251 + 80, MoneyTop + 100 + 12, "500");
  ClickButton(main, MoneyLeft + 177, MoneyTop + 67, 27, 22, DepositRgb);
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("shown 1D02") != std::string::npos; }))
      << "no deposit";
  TypeAmount(main, MoneyLeft + 52 + 80, MoneyTop + 100 + 12, "200");
  ClickButton(main, MoneyLeft + 177, MoneyTop + 102, 27, 22, WithdrawRgb);
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("shown 1D01") != std::string::npos; }))
      << "no withdrawal";
  ClickButton(main, MoneyLeft + 385 - 70, MoneyTop + 210 - 25, 70, 25, BankCloseRgb);
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] { return !Shows(main, MoneyLeft + 20, MoneyTop + 150, MoneyBankRgb); }))
      << "the money bank stayed";

  // A second click: the item bank. The coat in bag slot 2 marked and deposited shows in the
  // bank's first slot; marked there and taken, it is back in the bag.
  ASSERT_TRUE(WaitFor([&] { return server_.Log().find("shown 1406") != std::string::npos; }))
      << "the money bank's service did not end";
  ClickGame(main, 80 - viewX, 140 - viewY + 4);
  RestPointer(main);
  const bool items =
      WaitFor([&] { return Shows(main, ItemLeft + 430, ItemTop + 300, ItemBankRgb); });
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
  EXPECT_NE(log.find("shown 1D02:0:6 1D 02 F4 01 00 00"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1D01:0:6 1D 01 C8 00 00 00"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1E02:0:3 1E 02 02"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1E01:0:3 1E 01 01"), std::string::npos) << log;
  // Each visit ends with the leave and then the step's end.
  const size_t leave = log.find("shown 1E08:0:2 1E 08");
  ASSERT_NE(leave, std::string::npos) << log;
  EXPECT_NE(log.find("shown 1406:0:2 14 06", leave), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1E08:0:2 1E 08", leave + 1), std::string::npos) << "the second leave";
}
}  // namespace
