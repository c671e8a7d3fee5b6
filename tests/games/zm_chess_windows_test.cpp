// The chess-piece table on the display: the pieces drawn where the table lays them out and scaled
// by their height, the sprites hovered only where their picture is solid, a round played by
// clicks with its requests at the scripted server, the bill pages, collecting the bill into the
// money, continuing and leaving, the waiting window's text and the rules window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "games/sg_help.h"
#include "games/sport_manage.h"
#include "games/zm_chess_back_grd.h"
#include "games/zm_chess_main.h"
#include "games/zm_chess_player.h"
#include "games/zm_chess_result.h"
#include "games/zm_chess_wait.h"
#include "platform/application.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/png_image.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jpeg_writer.h"
#include "tools/pack_writer.h"
#include "tools/server_script.h"
#include "world/player/player.h"

namespace zm_chess_windows_test {
namespace {
constexpr int32_t TableOwnId = 7711;
constexpr uint32_t TableFelt = 0x206030, TableBack = 0xC0A060, TablePanel = 0x4060C0,
                   TableButton = 0xE0E040, TableHole = 0x00FF00;  // pure green is the key

std::string TableBytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

// The face colour of a piece sheet cell: every cell its own, the backs' row (4) one colour.
uint32_t TableCellColour(int32_t column, int32_t row) {
  if (row == 4) return TableBack;
  return uint32_t(0x200000 * (column + 1) + 0x3000 * (row + 1) + 0x80);
}

std::vector<uint8_t> TablePieceSheet() {
  BmpPicture sheet;
  sheet.width = 7 * 62;
  sheet.height = 5 * 62;
  for (int32_t y = 0; y < sheet.height; ++y)
    for (int32_t x = 0; x < sheet.width; ++x)
      sheet.pixels.push_back(TableCellColour(x / 62, y / 62));
  return EncodeBmp(sheet);
}

// A three-frame strip w x 3h of one colour with a keyed hole at (10..29, 10..29) in each frame.
std::vector<uint8_t> TableHoledStrip(int32_t w, int32_t h, uint32_t rgb) {
  BmpPicture strip;
  strip.width = w;
  strip.height = 3 * h;
  for (int32_t y = 0; y < strip.height; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const int32_t fy = y % h;
      strip.pixels.push_back(x >= 10 && x < 30 && fy >= 10 && fy < 30 ? TableHole : rgb);
    }
  return EncodeBmp(strip);
}

TBodyBuilder& TableCounts(TBodyBuilder& b, uint8_t s1, uint8_t s2, uint8_t s3, uint8_t s4) {
  return b.U8(s1).U8(s2).U8(s3).U8(s4);
}

class ChessTable : public ItemsSocketTest {
 protected:
  ChessTable() : ItemsSocketTest(TableOwnId) {}
  void Prepare() override {
    JpegPicture back;
    back.width = 800;
    back.height = 600;
    back.pixels.assign(size_t(800) * 600, TableFelt);
    folder_.Write("pic/map31.Jmg", TableBytes(EncodePack({{"ZMChess.jpg", EncodeJpeg(back)}})));
    std::vector<PackMember> members = {
        {"ZMC_Piece.bmp", TablePieceSheet()},
        {"ZMC_Status.bmp", EncodeSolidBmp(170, 80, TablePanel)},
        {"ZMC_Btn1.bmp", TableHoledStrip(72, 90, TableButton)},
        {"ZMC_Btn2.bmp", TableHoledStrip(68, 90, TableButton)},
        {"ZMC_Btn3.bmp", TableHoledStrip(72, 90, TableButton)},
        {"ZMC_Btn4.bmp", TableHoledStrip(78, 90, TableButton)},
        {"btn_readme.bmp", EncodeSolidBmp(70, 75, 0x808080)},
        {"btn_GetBill.bmp", EncodeSolidBmp(70, 75, 0x30A030)},
        {"btn_WantConti.bmp", EncodeSolidBmp(70, 75, 0x3030A0)},
        {"btn_WantQuit.bmp", EncodeSolidBmp(70, 75, 0xA03030)},
        {"btn_QuitGame.bmp", EncodeSolidBmp(70, 75, 0xA03030)},
        {"Arrow_L2.bmp", EncodeSolidBmp(27, 57, 0xA0A0A0)},
        {"Arrow_R2.bmp", EncodeSolidBmp(27, 57, 0xA0A0A0)},
        {"panel21.bmp", EncodeSolidBmp(30, 30, 0x303030)},
    };
    for (int32_t n = 1; n <= 7; ++n)
      members.push_back(
          {"ZMC_Bingo" + std::to_string(n) + ".bmp", EncodeSolidBmp(40, 20, 0xF00000 + 0x10 * n)});
    for (int32_t n = 1; n <= 6; ++n)
      members.push_back(
          {"ZMC_Eff" + std::to_string(n) + ".bmp", EncodeSolidBmp(100, 60, 0xF0F000 + 0x10 * n)});
    folder_.Write("pic/images.Bmg", TableBytes(EncodePack(members)));
  }
  TOy_ZMChessMain& Game() { return *Oy_ZMChessMain; }
  TOy_ZMChessBackGrd& Table() { return *Oy_ZMChessBackGrd; }
  uint16_t At(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
  // The table's JPEG colour, within what the coding changes.
  bool Felt(int32_t x, int32_t y) {
    const uint16_t got = At(x, y), want = Rgb565(TableFelt);
    return std::abs((got >> 11) - (want >> 11)) <= 1 &&
           std::abs(((got >> 5) & 63) - ((want >> 5) & 63)) <= 2 &&
           std::abs((got & 31) - (want & 31)) <= 1;
  }
  // The server's message, played by the frames.
  void Play(const std::string& body) {
    server_->Reply(body);
    server_->Reply(TBodyBuilder(11, 9));
    ASSERT_TRUE(Settled([this] { return !server_->Owes(); }));
    Frame();
  }
  void Start() {
    Play(TBodyBuilder(57, 1).U8(3).U8(1));
    ASSERT_NE(Oy_ZMChessMain, nullptr);
  }
  // Seated at seat 1 with three others, seat 2 the banker, the own four pieces dealt and shown.
  void SitAndDeal(std::array<uint8_t, 4> pieces) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TBodyBuilder seats = TBodyBuilder(60, 1).U8(11).U8(1);
    for (uint8_t s = 2; s <= 4; ++s) seats.U8(s).I32(9000 + s).I32(5000);
    TBodyBuilder dealt = TBodyBuilder(60, 1).U8(7).U8(1);
    for (uint8_t p : pieces) dealt.U8(p);
    for (const std::string& body : std::vector<std::string>{seats, TBodyBuilder(60, 3).U8(1).U8(2),
                                                            dealt, TBodyBuilder(60, 3).U8(9)})
      Play(body);
    ASSERT_TRUE(FramesUntil([this] { return Game().EffectCount == 0; }));
  }
  // The pointer moved there, a frame, then pressed and let go.
  void ClickAt(int32_t x, int32_t y) {
    Input().Move(x, y);
    Frame();
    Input().Click(x, y);
    Frame();
  }
  std::vector<std::string> Sent(uint8_t code) {
    return ReceivedUpToFence(
        [code](const std::string& b) { return !b.empty() && uint8_t(b[0]) == code; });
  }
  // Dealt, then the own turn with four pieces and the pile full: only the pick is offered.
  void OwnTurn(std::array<uint8_t, 4> pieces) {
    ASSERT_NO_FATAL_FAILURE(SitAndDeal(pieces));
    Play(TBodyBuilder(60, 3).U8(3).U8(1));
    ASSERT_TRUE(FramesUntil([this] { return Table().ActionButtons[3].Visible == 1; }));
    Frame();
  }
  void UntilResult() {
    ASSERT_TRUE(FramesUntil([] { return Oy_ZMChessResult->Visible; }));
    Frame();
  }
  // A game that seat 2 won on seat 3's discard, its result shown.
  void EndedOnOthersBill() {
    ASSERT_NO_FATAL_FAILURE(SitAndDeal({11, 12, 13, 14}));
    OthersBill(2, 3);
    Play(TBodyBuilder(60, 3).U8(5));
    ASSERT_NO_FATAL_FAILURE(UntilResult());
  }
  // The winner's bill: another seat's win on a discard between two others.
  void OthersBill(uint8_t winner, uint8_t payer) {
    Play(TBodyBuilder(60, 2).U8(2).U8(winner).U8(payer).U8(6).U8(0).U8(0));
  }
};

TEST(ChessTableLayout, PiecesShrinkTowardsTheTopAndBelowTheHand) {
  const std::vector<std::pair<int32_t, int32_t>> scales = {
      {460, 100}, {459, 100}, {435, 99}, {360, 96}, {200, 90}, {100, 86},
      {0, 82},    {461, 99},  {485, 98}, {560, 95}, {600, 94}};
  for (const auto& [y, scale] : scales)
    EXPECT_EQ(TOy_ZMChessBackGrd::PerspectiveScale(y), scale) << y;
}

TEST(ChessTableLayout, ThePileLiesInPairsOnTwoRows) {
  struct TPileCase {
    int32_t i, x, y, size;
  };
  const std::vector<TPileCase> cases = {{1, 150, 373, 59},  {2, 150, 360, 59},  {3, 212, 373, 59},
                                        {15, 584, 373, 59}, {16, 584, 360, 59}, {17, 177, 213, 55},
                                        {18, 177, 200, 55}, {19, 232, 213, 55}, {31, 562, 213, 55},
                                        {32, 562, 200, 55}};
  for (const TPileCase& c : cases) {
    const TRect r = TOy_ZMChessBackGrd::PilePlace(c.i);
    EXPECT_EQ(r, (TRect{c.x, c.y, c.x + c.size, c.y + c.size})) << c.i;
  }
}

TEST_F(ChessTable, TheTableShowsThePileTheHandsAndThePanels) {
  OwnTurn({11, 12, 23, 17});
  if (HasFatalFailure()) return;
  // The felt fills the screen; the status panels lie at the four places.
  EXPECT_TRUE(Felt(5, 5));
  EXPECT_TRUE(Felt(400, 300));
  for (const TPoint p : {TPoint{621, 456}, TPoint{621, 71}, TPoint{316, 31}, TPoint{6, 71}})
    EXPECT_EQ(At(p.X + 1, p.Y + 70), Rgb565(TablePanel)) << p.X << "," << p.Y;
  // Sixteen pieces are left in the pile: the first row holds them, the back row is empty.
  EXPECT_EQ(At(150 + 62 * 7 + 30, 373 + 50), Rgb565(TableBack));
  EXPECT_NE(At(177 + 20, 213 + 30), Rgb565(TableBack));
  // The own hand face up at 460 in its sorted order, cell (kind - 1, colour - 1).
  const std::vector<std::pair<uint8_t, int32_t>> own = {{11, 1}, {12, 2}, {17, 3}, {23, 4}};
  for (const auto& [code, slot] : own)
    EXPECT_EQ(At(160 + 62 * slot + 31, 460 + 50),
              Rgb565(TableCellColour(code % 10 - 1, code / 10 - 1)))
        << int(code);
  EXPECT_TRUE(Felt(160 + 62 * 5 + 31 + 31, 460 + 50)) << "no fifth piece";
  // The others' hands as backs: the right place's first slot scaled at its height.
  const int32_t size = 62 * TOy_ZMChessBackGrd::PerspectiveScale(348) / 100;
  EXPECT_EQ(At(647 + size - 2, 348 + size - 2), Rgb565(TableBack));
  EXPECT_NE(At(647 + size + 1, 348 + size - 2), Rgb565(TableBack));
  EXPECT_EQ(At(460 + 10, 100 + 10), Rgb565(TableBack)) << "the top place";
  EXPECT_EQ(At(141 + 10, 163 + 10), Rgb565(TableBack)) << "the left place";
  // The pick button offered; its keyed hole shows the table.
  EXPECT_EQ(At(395 + 50, 370 + 50), Rgb565(TableButton));
  EXPECT_EQ(At(395 + 15, 370 + 15), Rgb565(TableBack)) << "the pile's piece shows through";
  const std::string golden =
      std::string(CLIENT_SOURCE_DIR) + "/tests/games/golden/zm_chess_own_turn.png";
  std::vector<uint16_t> pixels;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) pixels.push_back(At(x, y));
  if (UpdateOrCompareGolden(ImageFromPixels16(pixels.data(), 800 * 2, 800, 600, false), golden))
    GTEST_SKIP() << "wrote " << golden;
}

TEST_F(ChessTable, AClickInAButtonsTransparentHoleHoversAndPressesNothing) {
  OwnTurn({11, 12, 13, 14});
  if (HasFatalFailure()) return;
  const TOy_SGBtn& pick = Table().ActionButtons[3];
  ClickAt(pick.X + 15, pick.Y + 15);
  EXPECT_EQ(pick.Hovered, 0);
  ClickAt(pick.X, pick.Y + 50);
  EXPECT_EQ(pick.Hovered, 0) << "the edge is outside";
  EXPECT_TRUE(Sent(60).empty());
  ClickAt(pick.X + 50, pick.Y + 50);
  EXPECT_EQ(Sent(60), (std::vector<std::string>{TBodyBuilder(60, 1).U8(3)}));
}

TEST_F(ChessTable, ARoundPlayedByClicksIsBilledCollectedOnceAndLeft) {
  OwnTurn({17, 17, 27, 17});
  if (HasFatalFailure()) return;
  const TOy_SGBtn& pick = Table().ActionButtons[3];
  ClickAt(pick.X + 50, pick.Y + 50);
  ASSERT_EQ(Sent(60), (std::vector<std::string>{TBodyBuilder(60, 1).U8(3)}));
  // The pile's piece is a fourth of a kind: the hand wins, declared with button 2.
  TBodyBuilder picked = TBodyBuilder(60, 1).U8(3).U8(15);
  Play(TableCounts(picked, 5, 4, 4, 4).U8(27));
  ASSERT_TRUE(FramesUntil([this] { return Table().ActionButtons[2].Mode == 1; }));
  EXPECT_EQ(At(160 + 62 * 5 + 31 + 31, 460 + 50), Rgb565(TableCellColour(6, 1)))
      << "the fifth piece";
  const TOy_SGBtn& win = Table().ActionButtons[2];
  ClickAt(win.X + 50, win.Y + 50);
  EXPECT_EQ(Sent(60),
            (std::vector<std::string>{TBodyBuilder(60, 1).U8(3), TBodyBuilder(60, 1).U8(2)}));
  Play(TBodyBuilder(60, 1).U8(2).U8(0));
  TBodyBuilder over = TBodyBuilder(60, 3).U8(5).U8(5).U8(17).U8(17).U8(17).U8(27).U8(27);
  for (int32_t s = 2; s <= 4; ++s) over.U8(4).U8(12).U8(13).U8(14).U8(15);
  Play(over);
  ASSERT_NO_FATAL_FAILURE(UntilResult());
  // The hands revealed: the own final hand face up in the discards' style, below the window.
  EXPECT_EQ(At(160 + 62 + 31, 460 + 50), Rgb565(TableCellColour(6, 2)));
  EXPECT_EQ(At(160 + 62 * 5 + 31 + 31, 460 + 50), Rgb565(TableCellColour(6, 3)));
  TOy_ZMChessResult& result = *Oy_ZMChessResult;
  EXPECT_EQ(result.Mode, 1);
  EXPECT_TRUE(result.BillButton.Visible);
  EXPECT_FALSE(result.ContinueButton.Visible);
  // The money line of the own panel changes when the bill is collected, and only once.
  const auto moneyLine = [this] {
    std::vector<uint16_t> line;
    for (int32_t y = 455 + 37; y < 455 + 37 + 20; ++y)
      for (int32_t x = 620 + 75; x < 620 + 75 + 120; ++x) line.push_back(At(x, y));
    return line;
  };
  const std::vector<uint16_t> before = moneyLine();
  const int32_t money = Player->Money;
  ClickOn(result.BillButton, 20, 10);
  ASSERT_TRUE(FramesUntil([&] { return Player->Money == money + 550; }));
  Frame();
  EXPECT_NE(moneyLine(), before);
  EXPECT_EQ(result.Mode, 2) << "the list";
  EXPECT_TRUE(result.ContinueButton.Visible);
  EXPECT_TRUE(result.QuitButton.Visible);
  EXPECT_FALSE(result.BillButton.Visible);
  ClickAt(result.BillButton.GetScreenPos().X + 20, result.BillButton.GetScreenPos().Y + 10);
  Frame();
  EXPECT_EQ(Player->Money, money + 550) << "booked once";
  // Quitting asks the server to leave; its answer leaves the table.
  ClickOn(result.QuitButton, 20, 10);
  EXPECT_FALSE(result.Visible);
  EXPECT_EQ(Sent(57), (std::vector<std::string>{TBodyBuilder(57, 1)}));
  Play(TBodyBuilder(57, 2));
  EXPECT_EQ(Oy_ZMChessMain, nullptr);
  EXPECT_FALSE(Oy_ZMChessBackGrd->Visible);
  EXPECT_EQ(Player->Money, money + 550);
}

TEST_F(ChessTable, ThreeBillPagesAtMostAndTheArrowsStayWithinThem) {
  EndedOnOthersBill();
  if (HasFatalFailure()) return;
  TOy_ZMChessResult& result = *Oy_ZMChessResult;
  ASSERT_EQ(result.PageCount, 1);
  ClickOn(result.RightArrow, 10, 8);
  EXPECT_EQ(result.CurrentPage, 1) << "one page: the arrows do nothing";
  ClickOn(result.LeftArrow, 10, 8);
  EXPECT_EQ(result.CurrentPage, 1);
  for (uint8_t winner : {3, 4, 2}) OthersBill(winner, 1);
  EXPECT_EQ(result.PageCount, 3) << "no fourth page";
  std::vector<int32_t> pages;
  for (int32_t i = 0; i < 3; ++i) {
    ClickOn(result.RightArrow, 10, 8);
    pages.push_back(result.CurrentPage);
  }
  for (int32_t i = 0; i < 3; ++i) {
    ClickOn(result.LeftArrow, 10, 8);
    pages.push_back(result.CurrentPage);
  }
  EXPECT_EQ(pages, (std::vector<int32_t>{2, 3, 3, 2, 1, 1}));
}

TEST_F(ChessTable, ABillOfNothingBooksNothingButShowsTheListAndContinueWaits) {
  EndedOnOthersBill();
  if (HasFatalFailure()) return;
  TOy_ZMChessResult& result = *Oy_ZMChessResult;
  ASSERT_EQ(Game().SeatWins[1], 0);
  const int32_t money = Player->Money;
  ClickOn(result.BillButton, 20, 10);
  EXPECT_EQ(result.Mode, 2);
  EXPECT_TRUE(result.ContinueButton.Visible);
  Idle();
  EXPECT_EQ(Player->Money, money);
  ClickOn(result.ContinueButton, 20, 10);
  EXPECT_EQ(Sent(60), (std::vector<std::string>{TBodyBuilder(60, 2)}));
  EXPECT_FALSE(result.Visible);
  EXPECT_EQ(result.Mode, 1) << "hidden, it is back at the bill";
  EXPECT_EQ(result.PageCount, 0);
  ASSERT_TRUE(FramesUntil([] { return Oy_ZMChessWait->Visible; })) << "waiting for the next game";
}

TEST(ChessWaitText, TheTextCountsThePlayersStillMissing) {
  const std::vector<std::pair<int32_t, const char*>> cases = {
      {0, "รอผู้เล่นอื่น"},          {1, "รอผู้เล่นอื่น ยังขาด3คน"}, {2, "รอผู้เล่นอื่น ยังขาด2คน"},
      {3, "รอผู้เล่นอื่น ยังขาด1คน"}, {4, "รอผู้เล่นอื่น"},
  };
  for (const auto& [seated, text] : cases)
    EXPECT_EQ(TOy_ZMChessWait::WaitingText(seated), cp874(text)) << seated;
}

TEST_F(ChessTable, AloneAtTheTableTheWaitingWindowCountsThreeMissingWithRunningDots) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Play(TBodyBuilder(60, 1).U8(11).U8(1));
  ASSERT_TRUE(FramesUntil([] { return Oy_ZMChessWait->Visible; }));
  const std::string text = cp874("รอผู้เล่นอื่น ยังขาด3คน");
  std::vector<size_t> dots;
  for (int32_t i = 0; i < 5; ++i) {
    const uint8_t was = Oy_ZMChessWait->Dots;
    ASSERT_TRUE(FramesUntil([was] { return Oy_ZMChessWait->Dots != was; }));
    ASSERT_EQ(Oy_ZMChessWait->Text.substr(0, text.size()), text);
    dots.push_back(Oy_ZMChessWait->Text.size() - text.size());
  }
  ASSERT_FALSE(dots.empty());
  for (size_t i = 1; i < dots.size(); ++i) EXPECT_EQ(dots[i], (dots[i - 1] + 1) % 4) << i;
  // Its button leaves the game.
  ClickOn(Oy_ZMChessWait->QuitButton, 20, 10);
  EXPECT_EQ(Sent(57), (std::vector<std::string>{TBodyBuilder(57, 1)}));
}

TEST_F(ChessTable, TheRulesButtonOpensTheRulesAndItsButtonClosesThem) {
  SitAndDeal({11, 12, 13, 14});
  if (HasFatalFailure()) return;
  ClickAt(720 + 35, 100 + 12);
  ASSERT_TRUE(Oy_SGHelp->Visible);
  EXPECT_EQ(Oy_SGHelp->MemoText.substr(0, Oy_SGHelp->MemoText.find('\r')),
            cp874(" อธิบายเกมหยิบไพ่:"));
  EXPECT_EQ(std::count(Oy_SGHelp->MemoText.begin(), Oy_SGHelp->MemoText.end(), '\r'), 19);
  EXPECT_EQ(Oy_SGHelp->Left, 800 - 400);
  EXPECT_EQ(Oy_SGHelp->Top, 600 / 4);
  ClickOn(Oy_SGHelp->CloseButton, 20, 10);
  EXPECT_FALSE(Oy_SGHelp->Visible);
}
// The demo server's lines from the big/small block (its answer to leaving a game) to the end of the
// chess block, as standing answers of the test's server.
void AddDemoChessBlock(TScriptedServer& server) {
  std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/tools/demo_server.script");
  std::string text, line;
  bool inside = false;
  while (std::getline(file, line)) {
    if (line.rfind("# ---- The big/small dice game (begin)", 0) == 0) inside = true;
    if (inside) text += line + "\n";
    if (line.rfind("# ---- The chess-piece game (end)", 0) == 0) break;
  }
  std::istringstream in(text);
  std::vector<TScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ReadServerScript(in, "demo", lines, error)) << error;
  ASSERT_FALSE(lines.empty());
  for (const TScriptLine& l : lines) ASSERT_TRUE(AddScriptStep(server, l));
}

TEST_F(ChessTable, TheDemoSeatsTheNewcomerPlaysAPickAndADiscardAndEndsInWalkersWin) {
  ASSERT_NO_FATAL_FAILURE(AddDemoChessBlock(*server_));
  const int32_t before = Player->Money;
  Deliver(TBodyBuilder(26, 1).I32(5000), [&] { return Player->Money == before + 5000; });
  const int32_t money = Player->Money;
  Input().Text("chess");
  Frame();
  Input().Key(vkReturn);
  // The server's deal runs on its own clock: frames go on until the turn is the newcomer's.
  const auto until = [this](auto done) {
    return Application->ProcessMessagesUntil(
        [&] {
          Frame();
          return done();
        },
        60000);
  };
  ASSERT_TRUE(until([] { return Oy_ZMChessMain && Oy_ZMChessBackGrd->ActionButtons[3].Visible; }));
  EXPECT_EQ(Game().SeatIds, (std::array<int32_t, 5>{0, TableOwnId, 3001, 3002, 3003}));
  const TOy_SGBtn& pick = Table().ActionButtons[3];
  ClickAt(pick.X + 50, pick.Y + 50);
  ASSERT_TRUE(until([this] { return Table().ActionButtons[5].Visible == 1; }));
  EXPECT_EQ(Game().Player->Pieces[5], 11) << "the pile's piece";
  ClickAt(Table().HandSprites[2].X + 31, Table().HandSprites[2].Y + 31);
  ASSERT_TRUE(until([] { return Oy_ZMChessResult->Visible; }));
  EXPECT_EQ(Sent(60),
            (std::vector<std::string>{TBodyBuilder(60, 1).U8(3), TBodyBuilder(60, 1).U8(5).U8(2)}));
  EXPECT_EQ(Game().SeatWins, (std::array<int32_t, 5>{0, -200, 550, -200, -200}));
  EXPECT_EQ(Oy_ZMChessResult->Page(1)->Lines[1][0], Game().SeatNames[2]) << "Walker's bill";
  ClickOn(Oy_ZMChessResult->BillButton, 20, 10);
  ASSERT_TRUE(until([&] { return Player->Money == money - 200; }));
  ClickOn(Oy_ZMChessResult->QuitButton, 20, 10);
  ASSERT_TRUE(until([] { return Oy_ZMChessMain == nullptr; })) << "57/1 answered by 57/2";
  EXPECT_FALSE(Oy_ZMChessBackGrd->Visible);
}
}  // namespace
}  // namespace zm_chess_windows_test
