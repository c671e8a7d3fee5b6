// The demo's stalls, as a person plays them: a double click on the sign over Seller's stall
// lists its goods, the herbs' row and the buy button buy one, which brings the trading
// technique; the money window's stall button opens the own stall window, the herbs are marked,
// put on the list and priced, the stall button asks for the stall, and the server's answer puts
// the sign over the player's figure; a double click on it shows the window, whose rest button
// ends the stall. The server shows what it received.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The sample pictures' colours: the stall sign, the goods window, the herbs' picture, the
// stall and rest buttons and the own stall window.
constexpr uint32_t SignRgb = 0x604020, GoodsFormRgb = 0x303848, StallHerbRgb = 0x30A040,
                   StallButtonRgb = 0x805028, RestButtonRgb = 0x785028, VenderFormRgb = 0x383828;
// Where the signs (120 x 20, over the head) are looked for: Seller's in the top right of the
// view where the player arrives, the player's own over its figure.
constexpr TRect SellerSignArea{400, 0, 640, 120};
constexpr TRect OwnSignArea{280, 120, 520, 300};
// The goods window, centred, and its first row; the own stall window where it first shows.
constexpr int32_t GoodsLeft = (800 - 452) / 2, GoodsTop = (600 - 250) / 2;
constexpr int32_t GoodsRowY = GoodsTop + 60 + 17;
constexpr int32_t VenderLeft = 360, VenderTop = 103;
constexpr TRect GoodsArea{GoodsLeft, GoodsTop, GoodsLeft + 452, GoodsTop + 250};
constexpr TRect OwnStallArea{300, 150, 500, 330};

class StallE2E : public SampleGameE2E {
 protected:
  // The view request, the purchase, the stall request and the rest, shown when the server
  // stops.
  StallE2E()
      : SampleGameE2E({"--show", "1720:0:6", "--show", "1721:0:8", "--show", "171E:0:23", "--show",
                       "171F:0:2"}) {}

  // The top left corner of what shows of the sign's face (18 rows of its colour inside a
  // lighter frame; a notice over the map may hide its left part) in the area: the first pixel of
  // the colour with the face's 18 rows below it and 10 columns beside it and no such colour left
  // of it, so that nothing else of about its colour is taken for it.
  bool FindSign(uint64_t window, const TRect& area, TPoint& at) {
    const TRgbImage shot = input_.CaptureWindow(window);
    const auto sign = [&](int32_t x, int32_t y) { return NearRgb(shot.At(x, y), SignRgb); };
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left; x < area.Right; ++x)
        if (sign(x, y) && sign(x + 10, y) && sign(x, y + 17) && sign(x + 10, y + 17) &&
            !sign(x - 1, y + 9)) {
          at = {x, y};
          return true;
        }
    return false;
  }
  // The sign where it stands still: at the same place in two shots one after the other (the
  // view may still move when the map has just been entered).
  bool FindStillSign(uint64_t window, const TRect& area, TPoint& at) {
    TPoint before{INT32_MIN, INT32_MIN};
    return WaitFor([&] {
      const bool same = FindSign(window, area, at) && at.X == before.X && at.Y == before.Y;
      before = at;
      return same;
    });
  }
  bool Seen(const std::string& show) {
    return WaitFor([&] { return server_.Log().find("seen " + show) != std::string::npos; });
  }
  void CtrlG() {
    input_.Key("Control_L", true);
    PressKey("g");
    input_.Key("Control_L", false);
    input_.Sync();
  }
};

TEST_F(StallE2E, ASellersGoodsAreBoughtAndTheOwnStallStandsOverThePlayer) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  TPoint seller;
  const bool signed_ = FindStillSign(main, SellerSignArea, seller);
  if (!signed_) Keep(input_.CaptureWindow(main), "stall_seller");
  ASSERT_TRUE(signed_) << "no sign over Seller's stall";
  DoubleClickGame(main, seller.X + 8, seller.Y + 4);
  RestPointer(main);
  ASSERT_TRUE(Seen("1720:0:6")) << "the goods were not asked for\n" << server_.Log();
  const auto goodsShown = [](const TRgbImage& shot) {
    return NearRgb(shot.At(GoodsLeft + 445, GoodsTop + 243), GoodsFormRgb) &&
           NearRgb(shot.At(GoodsLeft + 19 + 2, GoodsTop + 60 + 1), StallHerbRgb);
  };
  const bool open = WaitFor([&] { return goodsShown(input_.CaptureWindow(main)); });
  if (!open) Keep(input_.CaptureWindow(main), "stall_goods");
  ASSERT_TRUE(open) << "no goods window with the herbs";
  bool written = MatchGolden(main, GoodsArea, "demo_stall_goods", goodsShown);

  // The herbs' row and the buy button buy one; the close button ends the visit.
  ClickGame(main, GoodsLeft + 19 + 200, GoodsRowY);
  ClickGame(main, GoodsLeft + 151 + 17, GoodsTop + 206 + 12);
  RestPointer(main);
  ASSERT_TRUE(Seen("1721:0:8")) << "no purchase";
  ClickGame(main, GoodsLeft + 353 + 35, GoodsTop + 206 + 12);
  RestPointer(main);

  // The trading technique shows the money window's stall button.
  CtrlG();
  ClickButton(main, 136, 180 + 125, 70, 25, StallButtonRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  ASSERT_TRUE(WaitFor([&] {
    return Shows(main, VenderLeft + 430, VenderTop + 450, VenderFormRgb);
  })) << "no own stall window";
  CtrlG();
  // The herbs of bag slot 1 marked, put on the list, priced 50 a piece; the stall asked for.
  ClickGame(main, VenderLeft + 240 + 16, VenderTop + 61 + 16);
  ClickGame(main, VenderLeft + 206 + 13, VenderTop + 99 + 11);
  // The price field takes its text into its cells when a frame draws it with the focus: the
  // keys wait until a frame has passed after the click, which the stall button's hover shows.
  ClickGame(main, VenderLeft + 73 + 64, VenderTop + 112 + 12);
  HoverButton(main, VenderLeft + 81, VenderTop + 418, 70, 25, StallButtonRgb);
  if (HasFatalFailure()) return;
  // The 0 goes, then the price.
  PressKey("End");
  PressKey("BackSpace");
  Type("50");
  ClickButton(main, VenderLeft + 81, VenderTop + 418, 70, 25, StallButtonRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  const bool asked = Seen("171E:0:23");
  if (!asked) Keep(input_.CaptureWindow(main), "stall_not_asked");
  ASSERT_TRUE(asked) << "the stall was not asked for";
  TPoint own;
  const bool ownShown = WaitFor([&] {
    return FindSign(main, OwnSignArea, own) &&
           !Shows(main, VenderLeft + 430, VenderTop + 450, VenderFormRgb);
  });
  if (!ownShown) Keep(input_.CaptureWindow(main), "stall_own");
  ASSERT_TRUE(ownShown) << "no sign over the player";
  const auto ownSign = [own](const TRgbImage& shot) {
    return NearRgb(shot.At(own.X + 1, own.Y + 1), SignRgb);
  };
  written = MatchGolden(main, OwnStallArea, "demo_own_stall", ownSign) || written;

  // The own sign shows the window again with its rest button, which ends the stall.
  DoubleClickGame(main, own.X + 8, own.Y + 4);
  RestPointer(main);
  ClickButton(main, VenderLeft + 188, VenderTop + 418, 70, 25, RestButtonRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  ASSERT_TRUE(Seen("171F:0:2")) << "the stall was not ended";
  EXPECT_TRUE(WaitFor([&] { return !Shows(main, own.X + 1, own.Y + 1, SignRgb); }))
      << "the sign stayed";
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 1720:0:6 17 20 BB 0B 00 00"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1721:0:8 17 21 BB 0B 00 00 02 01"), std::string::npos) << log;
  // The stall: the name's 14 bytes, picture 1, the herbs of slot 1 at 50.
  const size_t stall = log.find("shown 171E:0:23 17 1E 0E ");
  ASSERT_NE(stall, std::string::npos) << log;
  EXPECT_EQ(log.substr(log.find('\n', stall) - 17, 17), "01 01 32 00 00 00") << log;
  if (written) GTEST_SKIP() << "goldens written";
}
}  // namespace
