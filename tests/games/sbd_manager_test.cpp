// The three-dice game over the scripted server's socket: started by the server (57/1 kind 2),
// staked in its dialog and rolled with the dice button by clicks on the display, the stake and
// roll refusals in order, the request at the server, the server's dice, turn and outcome through
// the dispatcher, and what the screen shows of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "games/sbd_manager.h"
#include "games/shi_ba_do_main.h"
#include "games/shi_ba_dou_help.h"
#include "games/sport_manage.h"
#include "games/stakes_moeny.h"
#include "media/light.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/png_image.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jpeg_writer.h"
#include "tools/pack_writer.h"
#include "ui/editor.h"
#include "ui/memo.h"
#include "world/player/player.h"

namespace sbd_manager_test {
namespace {
constexpr int32_t SbdOwnId = 7811;
// Each test picture is one solid colour, so a single pixel tells which picture was drawn there.
// Screen pixels are 16-bit, so a colour goes through Rgb565 before it is compared; two colours
// that must be told apart have to differ after that reduction too.
constexpr uint32_t SbdTable = 0x283060, SbdGold3 = 0xF0D000, SbdGold4 = 0xD07000,
                   SbdGold5 = 0x90F020, SbdRolling = 0x30C0F0, SbdFaces = 0xE0E0F0,
                   SbdDice = 0xC02080, SbdWin = 0xF04040, SbdLose = 0x4040F0, SbdBox = 0x604830,
                   SbdLabel = 0x806020, SbdCoin = 0xA0A0A0;
// Expected both from the stake dialog and from the roll; it goes through cp874 first because the
// panel text is compared in that encoding.
constexpr const char* SbdNoMoney = "เงินทองบนตัวท่านไม่พอแล้ว!";

std::string SbdBytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

// Plays the game from both ends: clicks and typed keys drive the windows, Deliver brings a server
// message and waits until its effect shows in the game's state, and Sent reads back what the
// client asked for. A test calls Start first, since Game() has no object to return before the game
// is opened or after it is closed.
class ThreeDice : public ItemsSocketTest {
 protected:
  ThreeDice() : ItemsSocketTest(SbdOwnId) {}
  void Prepare() override {
    JpegPicture back;
    back.width = 800;
    back.height = 600;
    back.pixels.assign(size_t(800) * 600, SbdTable);
    folder_.Write("pic/map28.Jmg", SbdBytes(EncodePack({{"ShiBaDo.jpg", EncodeJpeg(back)}})));
    // The strips are sized by their frames: L10252 holds six faces of 59 rows. Word_LR and Word_SR
    // share the win colour and Word_LB and Word_SB the loss colour, so a pixel tells a win from a
    // loss but not which strip of the pair it came from.
    folder_.Write("pic/images.Bmg",
                  SbdBytes(EncodePack({{"GdMoney3.bmp", EncodeSolidBmp(16, 10, SbdGold3)},
                                       {"GdMoney4.bmp", EncodeSolidBmp(20, 12, SbdGold4)},
                                       {"GdMoney5.bmp", EncodeSolidBmp(24, 14, SbdGold5)},
                                       {"L10251.bmp", EncodeSolidBmp(20, 400, SbdRolling)},
                                       {"L10252.bmp", EncodeSolidBmp(74, 6 * 59, SbdFaces)},
                                       {"Btn_TDice1.bmp", EncodeSolidBmp(42, 36, SbdDice)},
                                       {"btn_readme.bmp", EncodeSolidBmp(70, 25, 0x286878)},
                                       {"btn_quit.bmp", EncodeSolidBmp(70, 25, 0x902828)},
                                       {"panel16.bmp", EncodeSolidBmp(120, 21, SbdBox)},
                                       {"Icon_Price1.bmp", EncodeSolidBmp(30, 16, SbdLabel)},
                                       {"Icon_Price2.bmp", EncodeSolidBmp(30, 16, SbdLabel)},
                                       {"Icon_Price3.bmp", EncodeSolidBmp(30, 16, SbdLabel)},
                                       {"Icon_Price4.bmp", EncodeSolidBmp(16, 12, SbdCoin)},
                                       {"Form_ThrowMoney.bmp", EncodeSolidBmp(200, 90, 0x3A3050)},
                                       {"Btn_Ok.bmp", EncodeSolidBmp(70, 25, 0x287828)},
                                       {"btn_Cancel.bmp", EncodeSolidBmp(70, 25, 0x902828)},
                                       {"btn_OK.bmp", EncodeSolidBmp(70, 25, 0x287828)},
                                       {"btn_close_s.bmp", EncodeSolidBmp(17, 17, 0x902828)},
                                       {"Word_LR.bmp", EncodeSolidBmp(27, 36 * 26, SbdWin)},
                                       {"Word_SR.bmp", EncodeSolidBmp(24, 39 * 26, SbdWin)},
                                       {"Word_LB.bmp", EncodeSolidBmp(27, 36 * 26, SbdLose)},
                                       {"Word_SB.bmp", EncodeSolidBmp(24, 39 * 26, SbdLose)}})));
  }
  TSBDManager& Game() { return *SBDManager; }
  TShiBaDoMain& Window() { return *ShiBaDoMain; }
  // The ASSERTs here end only Start itself, so each caller tests HasFatalFailure before it touches
  // the game. The seed is set before the game opens to keep its random draws repeatable.
  void Start() {
    SetRandSeed(121);
    Deliver(TBodyBuilder(57, 1).U8(2).U8(1), [] { return SportManage->Kind == 2; });
    ASSERT_NE(SBDManager, nullptr);
    ASSERT_TRUE(Window().Visible);
  }
  // Money changes through the server's messages, 26/1 to add and 26/2 to take away, each carrying
  // a positive amount: going from 50000 to 99 sends 26/2 with 49901. An unchanged amount sends
  // nothing.
  void SetMoney(int32_t amount) {
    if (Player->Money == amount) return;
    const int32_t diff = amount - Player->Money;
    Deliver(TBodyBuilder(26, diff > 0 ? 1 : 2).I32(std::abs(diff)),
            [&] { return Player->Money == amount; });
  }
  // The stake typed into the dialog and taken with OK.
  void Stake(const std::string& amount) {
    ClickOn(Window().StakeButton, 20, 10);
    ASSERT_TRUE(StakesMoeny->Visible);
    Type(amount);
    // Whether the stake was accepted is not tested here; a refused amount leaves the old one in
    // Game().Stake.
    ClickOn(*StakesMoeny->OkButton);
  }
  void Type(const std::string& amount) {
    ClickOn(*StakesMoeny->AmountEditor, 30, 10);
    // The editor opens with "100" and the tests type at most five digits, so ten backspaces empty
    // it.
    for (int i = 0; i < 10; ++i) Input().Key(vkBack);
    Input().Text(amount);
    Frame();
  }
  void Roll() { ClickOn(Window().DiceButton, 20, 18); }
  // Gives every message of the code received so far, not just the new ones, so a second roll is
  // expected beside the first. The fence comes after the client's earlier messages, so an empty
  // result means that nothing was sent, not that it is still on its way.
  std::vector<std::string> Sent(uint8_t code) {
    return ReceivedUpToFence(
        [code](const std::string& b) { return !b.empty() && uint8_t(b[0]) == code; });
  }
  uint16_t At(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
  // Whether any pixel of the rectangle has the colour.
  bool Seen(const TRect& r, uint32_t rgb) {
    // Right and Bottom are exclusive, as the loops stop before them.
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (At(x, y) == Rgb565(rgb)) return true;
    return false;
  }
  // The dice button's picture, the pointer away from it (over it, the button shows its next
  // frame, which the test's one-frame picture has not).
  bool DiceButtonShown() {
    Input().Move(5, 300);
    Frame();
    // The middle of the 42 x 36 picture, whose top-left corner is at 620, 430.
    return At(620 + 21, 430 + 18) == Rgb565(SbdDice);
  }
  // Frames until every die shows its face.
  bool FacesShown() {
    // Stage 5 is the settled die. Waiting for it runs frames, so animations and the panel move on
    // as well.
    return FramesUntil([this] {
      for (size_t i = 0; i < 3; ++i)
        if (Game().DiceStage[i] != 5) return false;
      return true;
    });
  }
  // Row by row from the top, 800 values to a row, which is the layout the golden comparison passes
  // on with its stride of 1600 bytes.
  std::vector<uint16_t> Screen() {
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) pixels.push_back(At(x, y));
    return pixels;
  }
};

TEST(ThreeDiceGold, TheStakeShowsItsPiles) {
  using P = std::vector<std::pair<size_t, TPoint>>;
  // The stakes stand on both sides of each step: 999 and 1000, 3000 and 3001, 5000 and 5001.
  // Exactly 10000 has a pair of its own, while 99 and 10001 lie outside the range and give no
  // pile.
  const std::vector<std::pair<int32_t, P>> cases = {
      {99, {}},
      {100, {{0, {200, 400}}}},
      {999, {{0, {200, 400}}}},
      {1000, {{1, {200, 400}}}},
      {3000, {{1, {200, 400}}}},
      {3001, {{2, {200, 400}}}},
      {5000, {{2, {200, 400}}}},
      {5001, {{1, {200, 400}}, {1, {223, 405}}}},
      {9999, {{1, {200, 400}}, {1, {223, 405}}}},
      {10000, {{1, {221, 400}}, {2, {242, 400}}}},
      {10001, {}},
      {0, {}},
  };
  for (const auto& [stake, want] : cases) {
    P got;
    // The vectors are compared in order, so the order of the piles counts as well as their kind
    // and place.
    for (const TSBDManager::TPile& p : TSBDManager::GoldPiles(stake)) got.push_back({p.Gold, p.At});
    EXPECT_EQ(got, want) << stake;
  }
}

struct TSbdStakeCase {
  const char* name;
  int32_t carried;
  const char* typed;
  std::string refusal;  // the panel's text; empty when taken
  bool staysOpen;
  // A refused case expects the stake left by the cases before it, so their order matters: 6000
  // typed with 5000 carried still leaves the 10000 taken two cases earlier.
  int32_t stake;  // the game's stake after OK
};

// One game serves all the cases. A refusal with a message closes the dialog, whereas an empty
// amount or less than a hundred carried leaves it open and says nothing.
TEST_F(ThreeDice, TheStakeDialogTakesOneHundredToTenThousandWithinTheCarriedMoney) {
  const std::string least = cp874("วงเงินพนันขั้นต่ำคือ") + "100" + cp874("ทอง");
  const std::string most = cp874("วงเงินพนันขั้นสูงคือ") + "10000" + cp874("ทอง");
  const std::vector<TSbdStakeCase> cases = {
      {"the least", 50000, "100", "", false, 100},
      {"below the least", 50000, "99", least, false, 100},
      {"the most", 50000, "10000", "", false, 10000},
      {"above the most", 50000, "10001", most, false, 10000},
      {"above the carried money", 5000, "6000", cp874(SbdNoMoney), false, 10000},
      {"no number", 5000, "", "", true, 10000},
      {"within the money", 5000, "5000", "", false, 5000},
      {"under a hundred carried", 99, "100", "", true, 5000},
  };
  Start();
  if (HasFatalFailure()) return;
  for (const TSbdStakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetMoney(c.carried);
    ClickOn(Window().StakeButton, 20, 10);
    ASSERT_TRUE(StakesMoeny->Visible);
    EXPECT_EQ(StakesMoeny->AmountEditor->Text, "100") << "the dialog opens at the least";
    Type(c.typed);
    // Cleared right before OK, so the text compared below comes from this click and not from an
    // earlier case.
    ClearPanel();
    ClickOn(*StakesMoeny->OkButton);
    EXPECT_EQ(Panel(), c.refusal);
    EXPECT_EQ(StakesMoeny->Visible, c.staysOpen);
    if (c.staysOpen) {
      // OK on an empty field writes a zero into it.
      if (std::string(c.typed).empty()) EXPECT_EQ(StakesMoeny->AmountEditor->Text, "0");
      // The dialog must be closed before the next case opens it again. The stake is read after
      // this, so the check also covers that Cancel leaves it alone.
      ClickOn(*StakesMoeny->CancelButton);
      EXPECT_FALSE(StakesMoeny->Visible);
    }
    EXPECT_EQ(Game().Stake, c.stake);
  }
}

struct TSbdRollCase {
  const char* name;
  int32_t carried;
  const char* refusal;  // nullptr: the roll goes out
};

// The order shows where several refusals apply: 99 gold is under a hundred and also under the
// stake of 10000, and the answer is the one for under a hundred.
TEST_F(ThreeDice, TheFirstRollIsRefusedByTheFirstTestThatHolds) {
  Start();
  if (HasFatalFailure()) return;
  ClearPanel();
  SetMoney(50000);
  Roll();
  EXPECT_EQ(Panel(), cp874("โปรดลงเงินพนันใหม่")) << "no stake yet";
  // Staked while 50000 is carried, because the dialog refuses more than the player has; the cases
  // lower the money afterwards.
  Stake("10000");
  ASSERT_EQ(Game().Stake, 10000);
  const std::vector<TSbdRollCase> cases = {
      {"under a hundred", 99, SbdNoMoney},
      {"under the stake", 9999, "เงินพนันไม่พอ แทงให้น้อยหน่อยเถอะ"},
      // 9,959,999 + 4 x 10,000 is 9,999,999.
      {"four stakes reach the most money", 9959999, "จำนวนเงินเกินขีดจำกัด"},
      {"one gold less", 9959998, nullptr},
  };
  for (const TSbdRollCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetMoney(c.carried);
    ClearPanel();
    Roll();
    EXPECT_EQ(Panel(), c.refusal ? cp874(c.refusal) : "");
  }
  // One request for all the rolls above: the refused ones sent nothing. It carries the stake but
  // no dice, which come from the server.
  EXPECT_EQ(Sent(59), (std::vector<std::string>{TBodyBuilder(59, 1).I32(10000)}));
}

TEST_F(ThreeDice, AReRollIsNotTestedAgainstTheMoney) {
  Start();
  if (HasFatalFailure()) return;
  SetMoney(5000);
  Stake("2000");
  // Lowered after staking, so that the roll and not the dialog meets a stake above the carried
  // money.
  SetMoney(1000);
  ClearPanel();
  Roll();
  EXPECT_EQ(Panel(), cp874("เงินพนันไม่พอ แทงให้น้อยหน่อยเถอะ"));
  EXPECT_TRUE(Sent(59).empty());

  SetMoney(5000);
  Roll();
  // The first roll has to be at the server before its answer is played. In the answer, 59/2, three
  // dice are followed by the score: 0 here, 6 for 4-4-6 and 7 for 5-5-5 in the later tests.
  ASSERT_EQ(Sent(59), (std::vector<std::string>{TBodyBuilder(59, 1).I32(2000)}));
  // No pair: the player must roll again once the dice have settled.
  Deliver(TBodyBuilder(59, 2).U8(1).U8(2).U8(3).U8(0), [this] { return Game().Playing; });
  EXPECT_EQ(Panel(), cp874("ผู้เล่นทอดลูกเต๋า!"));
  EXPECT_FALSE(DiceButtonShown()) << "hidden while the dice roll";
  // The stake is fixed while the game runs.
  ClickOn(Window().StakeButton, 20, 10);
  EXPECT_FALSE(StakesMoeny->Visible);
  ASSERT_TRUE(FacesShown());
  Frame();
  EXPECT_TRUE(DiceButtonShown());
  // The same 1000 against a stake of 2000 that was refused above, but now with the game running.
  SetMoney(1000);
  ClearPanel();
  Roll();
  EXPECT_EQ(Panel(), "");
  // The re-roll sends the stake again in the same form as the first roll.
  EXPECT_EQ(Sent(59), (std::vector<std::string>{TBodyBuilder(59, 1).I32(2000),
                                                TBodyBuilder(59, 1).I32(2000)}));
}

TEST_F(ThreeDice, ARoundOverTheSocketShowsTheDiceTheBannerAndTheAmounts) {
  Start();
  if (HasFatalFailure()) return;
  SetMoney(20000);
  Stake("1000");
  // The stake lies on the table as its pile.
  Frame();
  // A stake of 1000 is one pile of kind 1 at 200, 400; this is the middle of its 20 x 12 picture.
  EXPECT_EQ(At(200 + 10, 400 + 6), Rgb565(SbdGold4));
  Roll();
  EXPECT_EQ(Sent(59), (std::vector<std::string>{TBodyBuilder(59, 1).I32(1000)}));

  Deliver(TBodyBuilder(59, 2).U8(4).U8(4).U8(6).U8(6), [this] { return Game().Playing; });
  // Side 2 is the player; the banker's turn is numbered 1.
  EXPECT_EQ(Game().Sides[2].Dice, (std::array<int32_t, 3>{4, 4, 6}));
  ASSERT_TRUE(FacesShown());
  Frame();
  EXPECT_FALSE(DiceButtonShown()) << "a score: the banker rolls next";
  for (size_t i = 0; i < 3; ++i) {
    const TLight& die = *Game().DiceEffects[i];
    EXPECT_EQ(die.Active, 10252);
    // The light's first frame is the face value itself, here 4, 4 and 6.
    EXPECT_EQ(die.FirstFrame, Game().Sides[2].Dice[i]);
  }

  Deliver(TBodyBuilder(59, 1).U8(1), [this] { return Game().Turn == 1; });
  // Playing has been true since the player's dice, so it could not show that this message arrived;
  // LastTurn can.
  Deliver(TBodyBuilder(59, 2).U8(2).U8(2).U8(3).U8(3), [this] { return Game().LastTurn == 1; });
  EXPECT_EQ(Panel(), cp874("คอมพิวเตอร์ทอดลูกเต๋า!"));
  // From here on nothing waits on the socket: the dice settle the same way in every run.
  SetRandSeed(1211);
  ASSERT_TRUE(FacesShown());
  // The player's dice lie small at the bottom while the banker's settle.
  EXPECT_EQ(At(60 + 30, 463 + 30), Rgb565(SbdFaces));

  Deliver(TBodyBuilder(59, 3).U8(2), [this] { return Game().Result == 2; });
  // Outcome 2 pays twice the stake of 1000.
  EXPECT_EQ(Game().Winnings, 2000);
  EXPECT_FALSE(Game().Playing);
  // The banner must be at full size and the message panel gone, or the golden picture would depend
  // on how far either had got.
  ASSERT_TRUE(FramesUntil([this] { return Game().BannerScale >= 2.0 && !Px_MsgPanel->Visible; }));
  Frame();
  EXPECT_TRUE(DiceButtonShown()) << "the next game may start";
  EXPECT_TRUE(Seen({380, 100, 460, 180}, SbdWin));
  EXPECT_FALSE(Seen({300, 90, 560, 200}, SbdLose));
  // The three amount boxes with their labels and coins.
  for (int32_t x0 : {0, 180, 360}) {
    EXPECT_EQ(At(x0 + 225, 508), Rgb565(SbdLabel)) << x0;
    EXPECT_EQ(At(x0 + 300, 518), Rgb565(SbdBox)) << x0;
    EXPECT_EQ(At(x0 + 262, 507), Rgb565(SbdCoin)) << x0;
  }
  const std::vector<uint16_t> pixels = Screen();
  const std::string golden =
      std::string(CLIENT_SOURCE_DIR) + "/tests/games/golden/three_dice_won.png";
  if (UpdateOrCompareGolden(ImageFromPixels16(pixels.data(), 800 * 2, 800, 600, false), golden))
    GTEST_SKIP() << "wrote " << golden;
}

TEST_F(ThreeDice, ATripleWinsFourStakesWithoutABannerAndALossShowsItsOwn) {
  Start();
  if (HasFatalFailure()) return;
  SetMoney(20000);
  Stake("3000");
  Roll();
  ASSERT_EQ(Sent(59).size(), 1u);
  Deliver(TBodyBuilder(59, 2).U8(5).U8(5).U8(5).U8(7), [this] { return Game().Playing; });
  Deliver(TBodyBuilder(59, 3).U8(3), [this] { return Game().Result == 3; });
  // Outcome 3 pays four times the stake: 4 x 3000.
  EXPECT_EQ(Game().Winnings, 12000);
  // The scale grows for this outcome too, though no banner is drawn. Waiting for its end keeps the
  // checks below from passing merely because it was too early.
  ASSERT_TRUE(FramesUntil([this] { return Game().BannerScale >= 2.0; }));
  Frame();
  EXPECT_FALSE(Seen({300, 90, 560, 200}, SbdWin));
  EXPECT_FALSE(Seen({300, 90, 560, 200}, SbdLose));

  // An outcome with no game under way shows its banner but changes no amount.
  Deliver(TBodyBuilder(59, 3).U8(1), [this] { return Game().Result == 1; });
  // Playing ended with the triple, so outcome 1 leaves the 12000 as it was.
  EXPECT_EQ(Game().Winnings, 12000);
  ASSERT_TRUE(FramesUntil([this] { return Game().BannerScale >= 2.0; }));
  Frame();
  EXPECT_TRUE(Seen({380, 100, 460, 180}, SbdLose));

  // No new stake is laid: the 3000 carries over from the game before.
  Roll();
  Deliver(TBodyBuilder(59, 2).U8(1).U8(1).U8(2).U8(2), [this] { return Game().Playing; });
  EXPECT_EQ(Game().Result, 0) << "a new game clears the banner";
  Deliver(TBodyBuilder(59, 3).U8(1), [this] { return !Game().Playing; });
  // Outcome 1 costs the stake once.
  EXPECT_EQ(Game().Winnings, -3000);
}

TEST_F(ThreeDice, TheGoldPileOfTenThousandDiffersFromThatOfOneLess) {
  Start();
  if (HasFatalFailure()) return;
  SetMoney(50000);
  // Wide enough for both layouts: the piles for 9999 reach from 200, 400 to 243, 417 and those for
  // 10000 from 221, 400 to 266, 414.
  const TRect table{190, 390, 280, 430};
  std::vector<std::vector<uint16_t>> seen;
  // 9999: two piles of the middle kind; 10000: the middle and the large one.
  for (const auto& [stake, large] : {std::pair{"9999", false}, {"10000", true}}) {
    SCOPED_TRACE(stake);
    // Before a roll the stake may be laid again, and the new amount replaces the old.
    Stake(stake);
    Frame();
    std::vector<uint16_t> pile;
    for (int32_t y = table.Top; y < table.Bottom; ++y)
      for (int32_t x = table.Left; x < table.Right; ++x) pile.push_back(At(x, y));
    seen.push_back(pile);
    EXPECT_TRUE(Seen(table, SbdGold4));
    EXPECT_EQ(Seen(table, SbdGold5), large);
  }
  EXPECT_NE(seen[0], seen[1]);
}

TEST_F(ThreeDice, RulesToggleFromTheTableAndLeavingAsksTheServer) {
  Start();
  if (HasFatalFailure()) return;
  ClickOn(Window().ReadmeButton);
  ASSERT_TRUE(Nz_ShiBaDouHelp->Visible);
  const TPx_Memo& memo = *Nz_ShiBaDouHelp->Parts.Memo;
  ASSERT_EQ(memo.Lines.empty(), false);
  EXPECT_EQ(memo.Lines[0], cp874("กฏการทอดลูกเต๋า:"));
  ClickOn(Window().ReadmeButton);
  EXPECT_FALSE(Nz_ShiBaDouHelp->Visible);
  // Opened once more so that the window's own OK button is tried as well as the toggle.
  ClickOn(Window().ReadmeButton);
  ClickOn(*Nz_ShiBaDouHelp->Parts.OkButton);
  EXPECT_FALSE(Nz_ShiBaDouHelp->Visible);

  ClearPanel();
  ClickOn(Window().QuitButton);
  EXPECT_EQ(Panel(), cp874("ขอบคุณที่มาเยือน!"));
  // The client's 57/1 has no data and asks to leave, while the server's 57/1 opened the game. The
  // click does not close the game; the server's 57/2 below does.
  EXPECT_EQ(Sent(57), (std::vector<std::string>{TBodyBuilder(57, 1)}));
  Deliver(TBodyBuilder(57, 2), [] { return SportManage->Kind == 0; });
  // The manager is gone now, so Game() must not be used from here on; the table window still
  // exists and is merely hidden.
  EXPECT_EQ(SBDManager, nullptr);
  EXPECT_FALSE(ShiBaDoMain->Visible);
  EXPECT_FALSE(Nz_ShiBaDouHelp->Visible);
}
}  // namespace
}  // namespace sbd_manager_test
