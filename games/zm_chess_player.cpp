/*
 * Judges a five-piece hand and prices the win. EvaluateHand works on a copy of the hand, has it
 * sorted and split into one pair and one meld, then lists the win's kinds, which WinPoints and
 * PayerCount read afterwards. WinKinds[1] tells a win: it stays 0 when an evaluated hand fails,
 * though MeldCode or PairCode may already hold a partial find.
 */
#include "games/zm_chess_player.h"

#include <algorithm>
#include <utility>

namespace {
// Counts by colour and kind; a code is one byte, so colours run up to 25. Column 0 counts the
// pieces of the colour.
using TZMChessCounts = std::array<std::array<uint8_t, 10>, 26>;

struct TZMChessWork {
  std::array<uint8_t, 6> H{};  // 1..5
  // Keeps the counts of the whole hand while H is emptied, so later slots are still judged by the
  // full count.
  TZMChessCounts N{};
};

// The loop over the sorted work hand: pairs and melds taken out; true when every piece found
// its place.
bool ZMChessPlaceAll(TZMChessWork& w, TOy_ZMChessPlayer& player) {
  std::array<uint8_t, 6>& H = w.H;
  const TZMChessCounts& N = w.N;
  for (size_t i = 1; i <= 5; ++i) {
    const uint8_t p = H[i];
    if (p == 0) continue;
    const size_t c = p / 10, k = p % 10;
    const uint8_t n = N[c][k];
    // Sorting puts a triple, or a run of single pieces, in adjacent slots, so three are cleared
    // from i on; i above 3 would run past slot 5.
    const auto takeMeld = [&](uint8_t code) {
      if (i > 3) return false;
      H[i] = H[i + 1] = H[i + 2] = 0;
      player.MeldCode = code;
      return true;
    };
    if (n == 1 && k == 1) {
      // A single 11 takes a single 21 before it tries a run: 11 15 15 15 21 clears slots 1 and 5,
      // then 15 becomes the meld.
      if (c == 1 && N[2][1] == 1) {
        if (i > 4) return false;
        const auto other = std::find(H.begin() + 1, H.end(), uint8_t(21));
        if (other != H.end()) *other = 0;
        player.PairCode = 1;
      } else if (N[c][2] == 1 && N[c][3] == 1) {
        if (!takeMeld(uint8_t(c * 10 + 1))) return false;
      } else {
        return false;
      }
    } else if (n == 1 && k == 4) {
      if (N[c][5] != 1 || N[c][6] != 1 || !takeMeld(uint8_t(c * 10 + 4))) return false;
    } else if (n == 2) {
      if (i > 4) return false;
      H[i] = H[i + 1] = 0;
      player.PairCode = p;
    } else if (n == 3) {
      if (!takeMeld(p)) return false;
    } else {
      return false;
    }
  }
  return true;
}
}  // namespace

void EvaluateHand(TOy_ZMChessPlayer& player, uint8_t discardCount, uint8_t ownSeat,
                  uint8_t lastDiscard, uint8_t turnSeat, uint8_t bankerSeat, uint8_t pileCount) {
  // Returns before anything is cleared, so the results of the previous evaluation stay.
  if (player.PieceCount == 4 && discardCount == 0) return;
  if (discardCount == 0) lastDiscard = 0;
  player.WinKinds = {};
  player.MeldCode = 0;
  player.PairCode = 0;
  TZMChessWork w;
  const size_t held = std::min<size_t>(player.PieceCount, 5);
  for (size_t i = 1; i <= held; ++i) {
    if (player.Pieces[i] == 0) return;
    w.H[i] = player.Pieces[i];
  }
  if (held == 4) w.H[5] = lastDiscard;
  // A hand is five pieces: fewer (a count the server left short, a discard that is not there)
  // is nothing to win with.
  if (std::count(w.H.begin() + 1, w.H.end(), uint8_t(0)) != 0) return;
  for (size_t i = 1; i <= 5; ++i) {
    ++w.N[w.H[i] / 10][w.H[i] % 10];
    ++w.N[w.H[i] / 10][0];
  }
  // Five of one code cannot be split into pair and meld, so this hand skips the placing and wins
  // with both codes 0.
  const bool fiveSevens = w.N[1][7] == 5 || w.N[2][7] == 5;
  if (!fiveSevens) {
    SortPieces(w.H.data(), 1, 5, true);
    if (!ZMChessPlaceAll(w, player)) return;
  }
  // The first entry must be 5 or 6, since PayerCount looks there. Kinds 4 and 2 together fill
  // slots 2 and 3, hence the check before more is added.
  size_t next = 1;
  const auto add = [&](uint8_t kind) { player.WinKinds[next++] = kind; };
  add(player.LastAction == 3 ? 5 : 6);
  if (ownSeat == bankerSeat && pileCount == 15 && player.PieceCount == 5) add(4);
  if (fiveSevens) add(2);
  if (next > 3) return;
  if (pileCount == 0) {
    if (discardCount == 15 && turnSeat == ownSeat && player.LastAction == 3)
      add(3);
    else if (discardCount == 16)
      add(3);
  }
  if (next > 3 || fiveSevens) return;
  if (w.N[1][0] == 5 || w.N[2][0] == 5)
    add(1);
  else if (w.N[1][1] == 1 && w.N[2][1] == 1)
    add(1);
}

void SortPieces(uint8_t* pieces, int32_t first, int32_t last, bool ascending) {
  for (int32_t end = last; end > first; --end)
    for (int32_t i = first; i < end; ++i)
      if (ascending ? pieces[i] > pieces[i + 1] : pieces[i] < pieces[i + 1])
        std::swap(pieces[i], pieces[i + 1]);
}

// Entry 2 lowers what a leading 5 or 6 is worth: {0, 5, 1, 0} gives 2 + 1 = 3, {0, 5, 4, 0} gives
// 0 + 5 = 5.
int32_t WinPoints(const std::array<uint8_t, 4>& kinds) {
  int32_t points = 0;
  const uint8_t second = kinds[2];
  for (size_t i = 1; i <= 3 && kinds[i] != 0; ++i) {
    switch (kinds[i]) {
      case 1:
        points += 1;
        break;
      case 2:
        points += 5;
        break;
      case 3:
        points += 3;
        break;
      case 4:
        points += 5;
        break;
      case 5:
        points += second <= 1 ? 2 : second == 4 ? 0 : 1;
        break;
      case 6:
        points += second <= 1 ? 1 : 0;
        break;
      default:
        break;
    }
  }
  return points;
}

int32_t PayerCount(const std::array<uint8_t, 4>& kinds) {
  if (kinds[1] == 0) return 0;
  return kinds[1] == 5 ? 3 : 1;
}

// Zero ranks last here, unlike in SortPieces: 0 23 11 0 12 becomes 11 12 23 0 0.
void SortHand(std::array<uint8_t, 6>& pieces) {
  for (int32_t pass = 0; pass < 5; ++pass)
    for (size_t i = 1; i < 5; ++i)
      if (pieces[i + 1] != 0 && (pieces[i] == 0 || pieces[i] > pieces[i + 1]))
        std::swap(pieces[i], pieces[i + 1]);
}
