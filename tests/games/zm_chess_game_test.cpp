// The chess-piece card game over the scripted server's socket: the server starts it with 57/1,
// plays its 60 messages as real bodies, and receives the player's actions; the game's frame calls
// are the mini-game manager's (made here as the manager makes them once per frame), its clicks
// those the manager hands it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/sport_manage.h"
#include "games/zm_chess_back_grd.h"
#include "games/zm_chess_main.h"
#include "games/zm_chess_player.h"
#include "games/zm_chess_result.h"
#include "games/zm_chess_wait.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "world/player/player.h"

namespace zm_chess_game_test {
namespace {
// Differs from the ids 9002 to 9004 that SitAndDeal gives the other seats, so no other seat
// carries the own id.
constexpr int32_t ChessOwnId = 7701;

// Appends one piece count per seat, in seat order. The builder is taken by non-const reference, so
// a body that needs counts must be a named variable first. Counts(picked, 5, 4, 4, 4) says that
// seat 1 holds five pieces and the others four.
TBodyBuilder& Counts(TBodyBuilder& b, uint8_t s1, uint8_t s2, uint8_t s3, uint8_t s4) {
  return b.U8(s1).U8(s2).U8(s3).U8(s4);
}

class ChessGame : public ItemsSocketTest {
 protected:
  ChessGame() : ItemsSocketTest(ChessOwnId) {}
  // Dereferences the global game pointer, so it may be called only between a successful Start and
  // the 57/2 message, after which the pointer is null.
  TOy_ZMChessMain& Game() { return *Oy_ZMChessMain; }
  // One frame of the program, with the manager's calls of the running game.
  void GameFrame() {
    Frame();
    // Frame may have just played the message that ends the game, so the pointer is tested after it
    // and not before.
    if (Oy_ZMChessMain) {
      Oy_ZMChessMain->Update();
      Oy_ZMChessMain->Draw();
    }
  }
  // The server's message, played by the frames.
  void Play(const std::string& body) {
    // The 11/9 message follows every body, and the frame loop runs until the server owes nothing
    // more. The extra GameFrame then gives the game one Update and Draw with the new state before
    // the test looks at it.
    server_->Reply(body);
    server_->Reply(TBodyBuilder(11, 9));
    // A failed ASSERT returns from this helper alone. Callers that would go on to use the game
    // need ASSERT_NO_FATAL_FAILURE or a HasFatalFailure check.
    ASSERT_TRUE(Settled([this] { return !server_->Owes(); }));
    GameFrame();
  }
  // The stake class selects the stake that the bills multiply: the tests see class 1 give 100 and
  // class 2 give 1000.
  void Start(uint8_t stakeClass) {
    Play(TBodyBuilder(57, 1).U8(3).U8(stakeClass));
    ASSERT_NE(Oy_ZMChessMain, nullptr);
  }
  // Seated at seat 1 with three others, the first game started with seat 2 the banker and the own
  // four pieces dealt.
  void SitAndDeal(uint8_t stakeClass, std::array<uint8_t, 4> pieces) {
    ASSERT_NO_FATAL_FAILURE(Start(stakeClass));
    // The own seat number comes first, then number, id and one more 32-bit value for each of seats
    // 2 to 4.
    TBodyBuilder join = TBodyBuilder(60, 1).U8(11).U8(1);
    for (uint8_t s = 2; s <= 4; ++s) join.U8(s).I32(9000 + s).I32(5000);
    Play(join);
    Play(TBodyBuilder(60, 3).U8(1).U8(2));
    // The own codes are sent before state 9 so that the deal finds them. After it the pile stands
    // at 16: 32 pieces less four for each of four seats.
    Play(TBodyBuilder(60, 1).U8(7).U8(1).U8(pieces[0]).U8(pieces[1]).U8(pieces[2]).U8(pieces[3]));
    Play(TBodyBuilder(60, 3).U8(9));
  }
  // The pointer over action button a and a click, as the manager hands them to the game.
  void ClickAction(size_t a) {
    // The index is also the action number: clicking button 3 sends 60/1 with the byte 3. The
    // pointer is moved to the middle of the button before it is pressed, and Click carries no
    // position, so it depends on the mouse calls made before it.
    const TOy_SGBtn& b = Oy_ZMChessBackGrd->ActionButtons[a];
    Game().MouseMove({}, b.X + b.W / 2, b.Y + b.H / 2);
    Game().MouseDown(mbLeft, {}, b.X + b.W / 2, b.Y + b.H / 2);
    Game().MouseUp(mbLeft, {}, b.X + b.W / 2, b.Y + b.H / 2);
    Game().Click();
  }
  // The list reaches back to the start of the test, so a second call returns the earlier actions
  // again, and expectations must name them too. The size check comes first because the filter
  // reads two bytes of each body.
  std::vector<std::string> Actions() {
    return ReceivedUpToFence([](const std::string& b) {
      return b.size() >= 2 && uint8_t(b[0]) == 60 && uint8_t(b[1]) == 1;
    });
  }
  std::vector<uint8_t> Offered() {
    std::vector<uint8_t> offered;
    // Actions are numbered 1 to 5, and the state value 1 marks one that can be taken now. The
    // result is in ascending order, so expected lists must be too.
    for (uint8_t a = 1; a <= 5; ++a)
      if (Game().Player->ActionState[a] == 1) offered.push_back(a);
    return offered;
  }
  // Frames on the clock until the game's effects have run and the result window opened.
  void UntilResult() {
    // Gives the effects at most five steps of 500 ms, that is 2.5 seconds of the test clock, and
    // stops as soon as the window shows.
    for (int32_t i = 0; i < 5 && !Oy_ZMChessResult->Visible; ++i) {
      clock_->Advance(500);
      GameFrame();
    }
    ASSERT_TRUE(Oy_ZMChessResult->Visible);
  }
  // Flattens the page and drops empty cells, so the row and column of a text are lost. Tests that
  // care about the place read Lines directly.
  static std::vector<std::string> BillTexts(const TOy_Page& page) {
    std::vector<std::string> texts;
    for (const auto& line : page.Lines)
      for (const std::string& t : line)
        if (!t.empty()) texts.push_back(t);
    return texts;
  }
  // Compares whole strings, so the leading blanks that pad an amount on the bill are part of what
  // is expected.
  static bool Holds(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
};

TEST_F(ChessGame, AGameWonByAPickedPieceIsBilledAndBookedWhenTheGameEnds) {
  // The 27 is dealt third, yet the hand expected after the pick has it behind the three 17s: the
  // game keeps the hand in order.
  SitAndDeal(1, {17, 17, 27, 17});
  if (HasFatalFailure()) return;
  EXPECT_EQ(Game().Stake, 100);
  EXPECT_EQ(Game().SeatedCount, 4);
  EXPECT_EQ(Game().SeatNames[3], cp874("ผู้เล่น") + "3") << "a character the map lacks";
  EXPECT_EQ(Game().SeatNames[1], Player->Name);
  EXPECT_EQ(Game().PileCount, 16);
  Play(TBodyBuilder(60, 3).U8(3).U8(1));
  EXPECT_EQ(Offered(), (std::vector<uint8_t>{3})) << "four pieces, no discard: only the pick";
  EXPECT_EQ(Oy_ZMChessBackGrd->ActionButtons[3].Mode, 1);
  EXPECT_EQ(Oy_ZMChessBackGrd->ActionButtons[1].Frame, 3) << "the others greyed";
  ClickAction(1);
  ClickAction(3);
  ClickAction(3);
  EXPECT_EQ(Actions(), (std::vector<std::string>{TBodyBuilder(60, 1).U8(3)}))
      << "a greyed button sends nothing, and a second action waits for the server";
  // The server's answer to the pick: the pile falls from 16 to 15, seat 1 now holds five pieces,
  // and the piece drawn is 27. That makes three 17s and a pair of 27s.
  TBodyBuilder picked = TBodyBuilder(60, 1).U8(3).U8(15);
  Play(Counts(picked, 5, 4, 4, 4).U8(27));
  EXPECT_EQ(Game().Player->Pieces, (std::array<uint8_t, 6>{0, 17, 17, 17, 27, 27}));
  EXPECT_EQ(Offered(), (std::vector<uint8_t>{2, 4})) << "the hand wins";
  ClickAction(2);
  EXPECT_EQ(Actions(),
            (std::vector<std::string>{TBodyBuilder(60, 1).U8(3), TBodyBuilder(60, 1).U8(2)}));
  Play(TBodyBuilder(60, 1).U8(2).U8(0));
  // A picked win of 2 points at stake 100 costs each of the three others 200. The winner gets 600
  // less the 50 listed on the bill, so 550.
  EXPECT_EQ(Game().SeatWins, (std::array<int32_t, 5>{0, 550, -200, -200, -200}));
  // State 5 carries the final hands, each seat as a count followed by that many codes: five for
  // the winner, four for each of the others.
  TBodyBuilder over = TBodyBuilder(60, 3).U8(5).U8(5).U8(17).U8(17).U8(17).U8(27).U8(27);
  for (int32_t s = 2; s <= 4; ++s) over.U8(4).U8(12).U8(13).U8(14).U8(15);
  Play(over);
  ASSERT_NO_FATAL_FAILURE(UntilResult());
  const std::vector<std::string> bill = BillTexts(*Oy_ZMChessResult->Page(1));
  EXPECT_TRUE(Holds(bill, cp874("ทั้งหมด")));
  EXPECT_TRUE(Holds(bill, cp874("   200 ทอง")));
  EXPECT_TRUE(Holds(bill, cp874("เงินเจ้ามือ")));
  EXPECT_TRUE(Holds(bill, cp874("  50 ทอง")));
  EXPECT_EQ(Oy_ZMChessResult->Page(1)->Lines[1][0], Player->Name);
  EXPECT_EQ(Oy_ZMChessResult->ListPage.Lines[1][1], cp874("ชนะแล้ว"));
  EXPECT_EQ(Oy_ZMChessResult->ListPage.Lines[1][2], "550");
  EXPECT_EQ(Game().Player->Pieces[5], 27) << "the final hand";
  EXPECT_EQ(Game().SeatHands[2][1], 12);
  // Read after the win but before leaving. The win is not yet in this amount, which is what lets
  // the later comparison show that leaving adds the 550.
  const int32_t money = Player->Money;
  Play(TBodyBuilder(57, 2));
  EXPECT_EQ(Oy_ZMChessMain, nullptr);
  EXPECT_EQ(Player->Money, money + 550) << "leaving with the bill uncollected books it";
  EXPECT_FALSE(Oy_ZMChessResult->Visible);
}

TEST_F(ChessGame, ADiscardWinAtTheHighStakeMovesOnePaymentWithNoFee) {
  SitAndDeal(2, {11, 12, 13, 14});
  if (HasFatalFailure()) return;
  EXPECT_EQ(Game().Stake, 1000);
  // Seat 2 wins on a piece from seat 3 with win kind 6 and no bonus. That is 1 point at stake
  // 1000, paid by seat 3 alone, and seats 1 and 4 stay at zero.
  Play(TBodyBuilder(60, 2).U8(2).U8(2).U8(3).U8(6).U8(0).U8(0));
  EXPECT_EQ(Game().SeatWins, (std::array<int32_t, 5>{0, 0, 1000, -1000, 0}));
  // The bill is read without UntilResult: its page is filled when the win is played, not when the
  // window opens.
  const std::vector<std::string> bill = BillTexts(*Oy_ZMChessResult->Page(1));
  EXPECT_TRUE(Holds(bill, cp874("  1000 ทอง")));
  EXPECT_FALSE(Holds(bill, cp874("เงินเจ้ามือ")));
  EXPECT_EQ(Oy_ZMChessResult->Page(1)->Lines[2][0], cp874("ผู้เล่น") + "3") << "the payer";
  EXPECT_EQ(Game().SeatWinKinds[2][1], 6);
}

TEST_F(ChessGame, APlayerBreakingOffPaysEveryOtherSeat) {
  SitAndDeal(1, {11, 12, 13, 14});
  if (HasFatalFailure()) return;
  TBodyBuilder broke = TBodyBuilder(60, 3).U8(8).U8(3);
  // Every seat is sent the same four codes, the own seat included, so the checks below can tell
  // that row 1 was taken from the own hand and not from the body.
  for (int32_t s = 1; s <= 4; ++s) broke.U8(4).U8(21).U8(22).U8(23).U8(24);
  Play(broke);
  // Each of the three others receives one stake of 100, and seat 3 pays the sum, 300.
  EXPECT_EQ(Game().SeatWins, (std::array<int32_t, 5>{0, 100, 100, -300, 100}));
  EXPECT_EQ(Oy_ZMChessResult->Page(1)->Lines[1][0], cp874("ผู้เล่น") + "3" + cp950(" 違規離線"));
  EXPECT_EQ(Game().SeatHands[1][1], 11) << "the own row is the own hand";
  EXPECT_EQ(Game().SeatHands[2][1], 21);
  ASSERT_NO_FATAL_FAILURE(UntilResult());
  // The own seat or one outside 1..4 breaks nothing off.
  const std::array<int32_t, 5> wins = Game().SeatWins;
  for (uint8_t seat : {1, 0, 5}) {
    Play(TBodyBuilder(60, 3).U8(8).U8(seat));
    EXPECT_EQ(Game().SeatWins, wins) << int(seat);
    // The state number itself is still taken over; it is the payment that is skipped.
    EXPECT_EQ(Game().State, 8);
  }
}

// One step of the flow: a body to play and a check run on the game right after it.
struct TStateCase {
  const char* name;
  std::string body;
  std::function<void(TOy_ZMChessMain&)> check;
};

TEST_F(ChessGame, TheFlowOfStatesOneToNine) {
  ASSERT_NO_FATAL_FAILURE(Start(1));
  EXPECT_EQ(Game().Waiting, 1);
  GameFrame();
  EXPECT_TRUE(Oy_ZMChessWait->Visible) << "waiting until the first game";
  // Only the own seat joins here, so the steps below run without names or ids for seats 2 to 4.
  Play(TBodyBuilder(60, 1).U8(11).U8(1));
  const std::vector<TStateCase> cases{
      {"0 is no state", TBodyBuilder(60, 3).U8(0),
       [](TOy_ZMChessMain& g) { EXPECT_EQ(g.State, 0); }},
      {"1 starts the first game", TBodyBuilder(60, 3).U8(1).U8(4),
       [](TOy_ZMChessMain& g) {
         EXPECT_EQ(g.State, 1);
         EXPECT_EQ(g.Waiting, 0);
         EXPECT_EQ(g.BankerSeat, 4);
         EXPECT_FALSE(Oy_ZMChessWait->Visible);
       }},
      {"10 is no state", TBodyBuilder(60, 3).U8(10),
       [](TOy_ZMChessMain& g) { EXPECT_EQ(g.State, 1); }},
      {"9 deals", TBodyBuilder(60, 3).U8(9),
       [](TOy_ZMChessMain& g) {
         EXPECT_EQ(g.PileCount, 16);
         EXPECT_EQ(g.Player->PieceCount, 4);
         // The other seats' rows are filled with the value 1, not with piece codes such as 11 or
         // 27.
         EXPECT_EQ(g.SeatHands[3], (std::array<uint8_t, 6>{1, 1, 1, 1, 1, 0}));
         EXPECT_EQ(Oy_ZMChessBackGrd->HandSprites[1].Value, 5) << "the own pieces face down";
       }},
      {"2 animates the deal", TBodyBuilder(60, 3).U8(2),
       [](TOy_ZMChessMain& g) { EXPECT_EQ(g.State, 2); }},
      {"3 gives the turn", TBodyBuilder(60, 3).U8(3).U8(2),
       [](TOy_ZMChessMain& g) {
         EXPECT_EQ(g.TurnSeat, 2);
         EXPECT_EQ(g.TurnLight, 1);
         EXPECT_EQ(Oy_ZMChessBackGrd->HandSprites[1].Mode, 2) << "face up again";
       }},
      {"4 does nothing more", TBodyBuilder(60, 3).U8(4),
       [](TOy_ZMChessMain& g) { EXPECT_EQ(g.State, 4); }},
      {"6 is a drawn game", TBodyBuilder(60, 3).U8(6),
       [](TOy_ZMChessMain& g) {
         EXPECT_EQ(g.ResultSound, 7);
         EXPECT_GE(g.EffectCount, 1);
       }},
      {"7 starts the next game", TBodyBuilder(60, 3).U8(7).U8(3),
       [](TOy_ZMChessMain& g) {
         EXPECT_EQ(g.PileCount, 32);
         EXPECT_EQ(g.BankerSeat, 3);
         EXPECT_EQ(g.Player->Seat, 1) << "the new hand keeps the seat";
       }},
      {"5 ends it", TBodyBuilder(60, 3).U8(5), [](TOy_ZMChessMain& g) { EXPECT_EQ(g.State, 5); }},
      {"8 naming the own seat", TBodyBuilder(60, 3).U8(8).U8(1),
       [](TOy_ZMChessMain& g) { EXPECT_EQ(g.SeatWins, (std::array<int32_t, 5>{})); }},
      {"255 is no state", TBodyBuilder(60, 3).U8(255),
       [](TOy_ZMChessMain& g) { EXPECT_EQ(g.State, 8); }},
  };
  // The steps share one game and build on each other, so their order matters. State 10 is expected
  // to leave State at 1 because the step before set it, and 255 leaves the 8 of the step before
  // it.
  for (const TStateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.body);
    c.check(Game());
  }
}

TEST_F(ChessGame, TheCountdownTicksFromFiveAndStopsBelowZero) {
  SitAndDeal(1, {11, 12, 13, 14});
  if (HasFatalFailure()) return;
  Play(TBodyBuilder(60, 3).U8(3).U8(1));
  EXPECT_EQ(Game().Countdown, 5);
  std::vector<int32_t> seen;
  // Six seconds take the count from 5 to -1. The two further steps show that it stays there.
  for (int32_t i = 0; i < 8; ++i) {
    clock_->Advance(1000);
    GameFrame();
    seen.push_back(Game().Countdown);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{4, 3, 2, 1, 0, -1, -1, -1}));
}

TEST_F(ChessGame, DiscardingTheEatenPieceOrItsTwinSendsNothing) {
  SitAndDeal(1, {11, 12, 14, 16});
  if (HasFatalFailure()) return;
  Play(TBodyBuilder(60, 3).U8(3).U8(4));
  EXPECT_TRUE(Offered().empty()) << "not the own turn";
  TBodyBuilder other = TBodyBuilder(60, 2).U8(5).U8(1);
  // Another seat's discard of 14 passes the turn to seat 1. With a 14 already in the hand both
  // taking it (1) and picking (3) are offered.
  Play(Counts(other, 4, 4, 4, 4).U8(14).U8(1));
  EXPECT_EQ(Game().TurnSeat, 1);
  EXPECT_EQ(Offered(), (std::vector<uint8_t>{1, 3}));
  ClickAction(1);
  TBodyBuilder eaten = TBodyBuilder(60, 1).U8(1).U8(1);
  // The eaten 14 lands in slot 5, behind the dealt pieces, so slot 3 holds its twin. With five
  // pieces held, discarding is the one action left.
  Play(Counts(eaten, 5, 4, 4, 4).U8(14));
  EXPECT_EQ(Offered(), (std::vector<uint8_t>{5}));
  EXPECT_EQ(Game().Player->Pieces, (std::array<uint8_t, 6>{0, 11, 12, 14, 16, 14}));
  // Slots 5 and 3 both hold 14 and are refused. Slot 2 holds 12 and goes out, which also shows
  // that a refused click does not leave the game waiting for the server.
  Game().DiscardClick(5);
  Game().DiscardClick(3);  // the same code as the eaten piece
  Game().DiscardClick(2);
  EXPECT_EQ(Actions(),
            (std::vector<std::string>{TBodyBuilder(60, 1).U8(1), TBodyBuilder(60, 1).U8(5).U8(2)}));
}

TEST_F(ChessGame, TheRegistrationAnswersShowTheirTexts) {
  ASSERT_NO_FATAL_FAILURE(Start(1));
  const std::vector<std::pair<uint8_t, const char*>> cases{
      {1, "การสมัครสำเร็จ"},          {4, "เงินสดไม่พอ อย่างน้อยมีเงินวาง 30 เท่า"},
      {11, "จำนวนคนของทีมเกิน 4 คน"}, {16, "ตั้งกลุ่มไม่สามารถสมัคร"},
      {255, "การสมัครล้มเหลว"},       {7, ""},
  };
  for (const auto& [result, text] : cases) {
    SCOPED_TRACE(int(result));
    // Without this the text of the case before would still be on the panel, and result 7, which
    // should show nothing, could not be told apart.
    ClearPanel();
    Play(TBodyBuilder(60, 4).U8(result));
    std::string shown = Panel(), want = cp874(text);
    // Blanks are removed from both texts, so the way the panel spaces or breaks a line does not
    // matter. The code page has one byte per character, so no character is split.
    std::erase(shown, ' ');
    std::erase(want, ' ');
    EXPECT_EQ(shown, want);
  }
}

TEST_F(ChessGame, HostileBodiesCutAtEveryLengthStayInsideTheTables) {
  SitAndDeal(1, {11, 12, 13, 14});
  if (HasFatalFailure()) return;
  const std::vector<std::string> bodies{
      TBodyBuilder(60, 1).U8(1).U8(200).U8(9).U8(9).U8(9).U8(9).U8(27),
      TBodyBuilder(60, 1).U8(3).U8(250).U8(200).U8(0).U8(0).U8(0).U8(27),
      TBodyBuilder(60, 1).U8(5).U8(33).U8(9).U8(9).U8(9).U8(9).U8(27).U8(7).U8(9),
      TBodyBuilder(60, 1).U8(5).U8(255).U8(0).U8(0).U8(0).U8(0).U8(27).U8(200).U8(255),
      TBodyBuilder(60, 1).U8(11).U8(9).U8(7).I32(1).I32(2).U8(0),
      TBodyBuilder(60, 1).U8(2).U8(9).U8(0).U8(9).U8(9).U8(9),
      TBodyBuilder(60, 2).U8(2).U8(4).U8(1).U8(200).U8(4).U8(5),
      TBodyBuilder(60, 2).U8(5).U8(40).U8(9).U8(9).U8(9).U8(9).U8(27).U8(200),
      TBodyBuilder(60, 2).U8(7).U8(0).U8(255).U8(255).U8(255).U8(255),
      TBodyBuilder(60, 2).U8(9).U8(200).I32(5),
      TBodyBuilder(60, 2).U8(10).U8(0),
      TBodyBuilder(60, 3).U8(3).U8(200),
      TBodyBuilder(60, 3).U8(5).U8(255).U8(27).U8(200).U8(27),
      TBodyBuilder(60, 3).U8(8).U8(2).U8(255).U8(9).U8(200),
      TBodyBuilder(60, 4).U8(3),
      TBodyBuilder(66, 1).U8(18).U8(9).U8(10).U8(255).U8(255),
      TBodyBuilder(66, 1).U8(19).U8(10).U8(11).U8(1),
      TBodyBuilder(66, 2).U32(0xFFFFFFFF),
      TBodyBuilder(66, 3).U16(0xFFFF).U32(7).U8(2),
      TBodyBuilder(66, 4).U8(4),
      TBodyBuilder(66, 24).U8(1).U16(0xFFFF).U8(255).Text("x"),
  };
  for (const std::string& body : bodies)
    for (size_t n = 2; n <= body.size(); ++n) {
      // Hands the body straight to the receiver: its first byte as the message number, the rest as
      // data. The four bytes of 60/3 3 200 thus arrive three times, with one, two and three data
      // bytes. The game is not reset in between, so each cut meets the state the earlier ones
      // left.
      FConnect->Receive(uint8_t(body[0]), body.substr(1, n - 1));
      if (Oy_ZMChessMain) {
        Game().Update();
        Game().Draw();
      }
    }
  ASSERT_NE(Oy_ZMChessMain, nullptr);
  // Bodies above name counts such as 33, 40, 200 and 255. Whatever was received, the counters must
  // stay within 32 pieces and five per hand.
  EXPECT_LE(Game().DiscardCount, 32);
  EXPECT_LE(Game().PileCount, 32);
  for (uint8_t s = 1; s <= 4; ++s) EXPECT_LE(Game().SeatPieceCounts[s], 5);
}
}  // namespace
}  // namespace zm_chess_game_test
