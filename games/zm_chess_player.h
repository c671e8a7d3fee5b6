#pragma once
// TOy_ZMChessPlayer: the local player's seat, hand and choices at the
// chess-piece table, and the client's own reading of a five-piece hand:
// whether it wins, its bonus kinds, their points and how many seats pay.
// The server decides the real outcome; this only offers the win buttons and
// writes the bill.
#include <array>
#include <cstdint>

// A piece code is colour x 10 + kind: colour 1 or 2, kind 1..7; 0 is no piece.
class TOy_ZMChessPlayer {
 public:
  TOy_ZMChessPlayer() { ActionState.fill(2); }
  virtual ~TOy_ZMChessPlayer() = default;

  int32_t Seat = 0;  // 1..4, 0 before the server names it
  // 1 eat the discard, 2 declare the win, 3 pick from the pile, 4 decline the win, 5 discard.
  uint8_t LastAction = 0;
  uint8_t DiscardSlot = 0;  // 1..5
  uint8_t PieceCount = 0;   // 0..5
  uint8_t ActionSent = 0;   // an action request is on its way
  // Entry 0 is a result byte the evaluation clears; 1..3 the bonus kinds found, 0 ends them.
  std::array<uint8_t, 4> WinKinds{};
  uint8_t MeldCode = 0;                  // the meld's first piece
  uint8_t PairCode = 0;                  // 1 for the two kind-1 pieces
  std::array<uint8_t, 6> Pieces{};       // slots 1..5; slot 0 stays 0
  std::array<uint8_t, 6> ActionState{};  // actions 1..5: 1 offered now, 2 not offered
};

// Fills the player's WinKinds, MeldCode and PairCode from its hand (with four pieces, the hand
// and the last discard).
void EvaluateHand(TOy_ZMChessPlayer& player, uint8_t discardCount, uint8_t ownSeat,
                  uint8_t lastDiscard, uint8_t turnSeat, uint8_t bankerSeat, uint8_t pileCount);
// Bubble sort of pieces[first..last], ascending or descending.
void SortPieces(uint8_t* pieces, int32_t first, int32_t last, bool ascending);
// The points of a bonus list (entries 1..3 of WinKinds).
int32_t WinPoints(const std::array<uint8_t, 4>& kinds);
// How many seats pay a win: 3 for a picked piece, 1 for a discard taken, 0 for no win.
int32_t PayerCount(const std::array<uint8_t, 4>& kinds);
// The hand's own order: ascending by code, empty slots last.
void SortHand(std::array<uint8_t, 6>& pieces);
