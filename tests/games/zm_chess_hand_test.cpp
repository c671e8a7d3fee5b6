// The chess-piece hand evaluation as one table: the hand, how its fifth piece came, the seats and
// the pile; the bonus kinds found, their points and the seats that pay.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/zm_chess_player.h"

namespace zm_chess_hand_test {
namespace {
// One row of the table. In a piece code the tens digit is the colour and the units digit the kind,
// so 27 is kind 7 of colour 2. A hand of five is judged as it stands; a hand of four is judged
// together with lastDiscard.
struct THandCase {
  const char* name;
  std::vector<uint8_t> hand;  // slots 1..
  uint8_t lastAction;         // 3 picked, else taken from a discard
  uint8_t discardCount;
  uint8_t lastDiscard;
  uint8_t ownSeat, turnSeat, bankerSeat, pileCount;
  // The first entry is the win itself: 5 for a picked piece, 6 for a taken discard, 0 for no win.
  // Bonus kinds follow without gaps.
  std::array<uint8_t, 3> kinds;  // WinKinds 1..3 afterwards
  // Kind 5 is paid by three seats and kind 6 by one.
  int32_t points, payers;
  // Left at 0 in rows without a win, where they are not compared. The winning row of five 27s
  // leaves them out as well, and there 0 is the expected value.
  uint8_t meld = 0, pair = 0;
};

// Built on the first call and handed out by reference. To add a row, work out its points from the
// kinds: 5 gives 2 and 6 gives 1, then bonus 1 adds 1, bonus 2 adds 4, bonus 3 adds 2 and bonus 4
// adds 3. The banker's first pick with {5, 4, 0} is 2 + 3 = 5.
const std::vector<THandCase>& HandCases() {
  static const std::vector<THandCase> cases{
      {"a meld of three and a pair, picked",
       {17, 17, 17, 27, 27},
       3,
       4,
       22,
       1,
       1,
       2,
       10,
       {5, 0, 0},
       2,
       3,
       17,
       27},
      {"the kind-1 pair comes before the meld it would make",
       {11, 12, 13, 21, 15},
       3,
       4,
       22,
       1,
       1,
       2,
       10,
       {0, 0, 0},
       0,
       0},
      {"four held and the discard makes the pair",
       {14, 15, 16, 24},
       0,
       3,
       24,
       1,
       2,
       2,
       10,
       {6, 0, 0},
       1,
       1,
       14,
       24},
      {"five kind-7 pieces of one colour",
       {27, 27, 27, 27, 27},
       3,
       4,
       11,
       1,
       1,
       2,
       10,
       {5, 2, 0},
       6,
       3},
      {"the banker's first pick",
       {17, 17, 17, 26, 26},
       3,
       0,
       0,
       2,
       2,
       2,
       15,
       {5, 4, 0},
       5,
       3,
       17,
       26},
      {"four alike never win", {17, 17, 17, 17, 27}, 3, 4, 22, 1, 1, 2, 10, {0, 0, 0}, 0, 0},
      {"one colour adds kind 1",
       {12, 12, 15, 15, 15},
       3,
       4,
       22,
       1,
       1,
       2,
       10,
       {5, 1, 0},
       3,
       3,
       15,
       12},
      {"both kind-1 pieces add kind 1",
       {11, 21, 17, 17, 17},
       3,
       4,
       22,
       1,
       1,
       2,
       10,
       {5, 1, 0},
       3,
       3,
       17,
       1},
      {"a kind-1 meld of one colour",
       {21, 22, 23, 16, 16},
       3,
       4,
       22,
       1,
       1,
       2,
       10,
       {5, 0, 0},
       2,
       3,
       21,
       16},
      {"the last piece of the pile picked on the fifteenth discard",
       {13, 13, 24, 25, 26},
       3,
       15,
       11,
       3,
       3,
       1,
       0,
       {5, 3, 0},
       4,
       3,
       24,
       13},
      {"the sixteenth discard taken with the pile empty",
       {13, 13, 24, 25, 26},
       1,
       16,
       11,
       3,
       4,
       1,
       0,
       {6, 3, 0},
       3,
       1,
       24,
       13},
      {"a lone piece of kinds 2, 3, 5, 6 or 7 does not win",
       {12, 17, 17, 17, 26},
       3,
       4,
       22,
       1,
       1,
       2,
       10,
       {0, 0, 0},
       0,
       0},
      {"kinds 4, 5 and 6 of mixed colours are no meld",
       {14, 15, 26, 17, 17},
       3,
       4,
       22,
       1,
       1,
       2,
       10,
       {0, 0, 0},
       0,
       0},
      {"an empty slot in the hand wins nothing",
       {17, 17, 0, 27, 27},
       3,
       4,
       22,
       1,
       1,
       2,
       10,
       {0, 0, 0},
       0,
       0},
      {"four held and no discard there to eat wins nothing",
       {17, 17, 17, 27},
       1,
       3,
       0,
       1,
       2,
       2,
       10,
       {0, 0, 0},
       0,
       0},
      {"codes that are no piece win nothing and stay in the table",
       {99, 99, 99, 250, 250},
       3,
       4,
       22,
       1,
       1,
       2,
       10,
       {0, 0, 0},
       0,
       0},
  };
  return cases;
}

TOy_ZMChessPlayer PlayerWith(const std::vector<uint8_t>& hand, uint8_t lastAction) {
  TOy_ZMChessPlayer p;
  // Pieces start at slot 1, and the bound keeps a longer hand inside the six entries. PieceCount
  // is the length of the list, so an empty slot written as 0 still counts, as in {17, 17, 0, 27,
  // 27} with five.
  for (size_t i = 0; i < hand.size() && i < 5; ++i) p.Pieces[i + 1] = hand[i];
  p.PieceCount = uint8_t(hand.size());
  p.LastAction = lastAction;
  return p;
}

TEST(ZMChessHand, EveryCaseOfTheTable) {
  for (const THandCase& c : HandCases()) {
    SCOPED_TRACE(c.name);
    TOy_ZMChessPlayer p = PlayerWith(c.hand, c.lastAction);
    // Filled with a value no row expects, so an entry that the evaluation fails to write shows up
    // as a 7.
    p.WinKinds = {7, 7, 7, 7};
    // The own seat comes before the last discard here, the other way round than in THandCase. Both
    // are bytes, so swapping them would compile without a word.
    EvaluateHand(p, c.discardCount, c.ownSeat, c.lastDiscard, c.turnSeat, c.bankerSeat,
                 c.pileCount);
    EXPECT_EQ(p.WinKinds[0], 0) << "the result byte is cleared";
    EXPECT_EQ((std::array<uint8_t, 3>{p.WinKinds[1], p.WinKinds[2], p.WinKinds[3]}), c.kinds);
    EXPECT_EQ(WinPoints(p.WinKinds), c.points);
    EXPECT_EQ(PayerCount(p.WinKinds), c.payers);
    // Meld and pair codes mean something only for a win. The pair code is not always a piece: 11
    // with 21 gives 1, the kind they share.
    if (c.kinds[0] != 0) {
      EXPECT_EQ(p.MeldCode, c.meld);
      EXPECT_EQ(p.PairCode, c.pair);
    }
    // Rows such as {11, 21, 17, 17, 17} are not in ascending order, so sorting the player's own
    // slots during the evaluation would be noticed.
    EXPECT_EQ(std::vector<uint8_t>(p.Pieces.begin() + 1, p.Pieces.begin() + 1 + c.hand.size()),
              c.hand)
        << "the hand itself is not reordered";
  }
}

// With four pieces and a discard count of 0 the evaluation returns before it clears anything,
// though the 24 passed in would complete the hand. A caller must not take the kinds for a fresh
// result then. The table's row with count 3 and last discard 0 differs: there the kinds are
// cleared.
TEST(ZMChessHand, FourPiecesAndNoDiscardLeaveTheLastResult) {
  TOy_ZMChessPlayer p = PlayerWith({14, 15, 16, 24}, 0);
  p.WinKinds = {0, 6, 1, 0};
  p.MeldCode = 14;
  EvaluateHand(p, 0, 1, 24, 1, 2, 16);
  EXPECT_EQ(p.WinKinds, (std::array<uint8_t, 4>{0, 6, 1, 0}));
  EXPECT_EQ(p.MeldCode, 14);
}

TEST(ZMChessHand, PointsOfTheBonusListsStopAtTheFirstEmptyKind) {
  struct TPointsCase {
    std::array<uint8_t, 4> kinds;
    int32_t points;
  };
  // The list is read from entry 1 up to the first 0. {0, 5, 0, 4} therefore gives 2, the 4 behind
  // the gap adding nothing, and {0, 0, 5, 5} gives 0.
  for (const TPointsCase& c : std::vector<TPointsCase>{{{0, 5, 0, 0}, 2},
                                                       {{0, 5, 1, 0}, 3},
                                                       {{0, 5, 4, 1}, 6},
                                                       {{0, 5, 3, 1}, 5},
                                                       {{0, 6, 0, 0}, 1},
                                                       {{0, 6, 1, 0}, 2},
                                                       {{0, 6, 3, 0}, 3},
                                                       {{0, 0, 5, 5}, 0},
                                                       {{0, 5, 0, 4}, 2}}) {
    SCOPED_TRACE(std::to_string(c.kinds[1]) + " " + std::to_string(c.kinds[2]) + " " +
                 std::to_string(c.kinds[3]));
    EXPECT_EQ(WinPoints(c.kinds), c.points);
  }
}

// Slot 0 is not part of the hand and keeps its 0, while empty slots among 1 to 5 move behind the
// pieces instead of sorting first as the smallest value.
TEST(ZMChessHand, TheHandOrderPutsEmptySlotsLast) {
  std::array<uint8_t, 6> hand{0, 27, 0, 11, 15, 0};
  SortHand(hand);
  EXPECT_EQ(hand, (std::array<uint8_t, 6>{0, 11, 15, 27, 0, 0}));
  std::array<uint8_t, 6> full{0, 26, 25, 24, 23, 22};
  SortHand(full);
  EXPECT_EQ(full, (std::array<uint8_t, 6>{0, 22, 23, 24, 25, 26}));
  std::array<uint8_t, 5> some{9, 3, 7, 1, 5};
  // The last argument false asks for descending order. The 9 in front and the 5 at the end lie
  // outside the range and keep their places.
  SortPieces(some.data(), 1, 3, false);
  EXPECT_EQ(some, (std::array<uint8_t, 5>{9, 7, 3, 1, 5}));
}
}  // namespace
}  // namespace zm_chess_hand_test
