#pragma once
// The lotto's shared pieces: the bet list both lotto screens keep (records of five numbers as
// the server lists them), the 42 ball strips they draw and the list's two-digit drawing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

constexpr int32_t LottoBallCount = 42;
constexpr size_t LottoBetSlots = 20;
constexpr int32_t LottoBallSize = 40;
// The digit strips of the bet list (the big one's number strip order).
constexpr uint8_t LottoPlainDigits = 11;    // "Number_MB2"
constexpr uint8_t LottoWinningDigits = 9;   // "Number_MR2"
constexpr uint8_t LottoSpecialDigits = 10;  // "Number_MW2"

using TLottoBet = std::array<uint8_t, 5>;
using TLottoBets = std::array<TLottoBet, LottoBetSlots>;
// Picture indexes of the ball strips "Ball0" + n, entry n for n = 1..42 (entry 0 unused).
using TLottoBalls = std::array<int32_t, LottoBallCount + 1>;

// The ball strips, looked for in the packs when the store does not hold them yet.
TLottoBalls LottoBallPictures();
// Row 1 (plain), 2 (under the mouse) or 3 (chosen, or the special number) of ball n at (x, y);
// nothing for a number outside 1..42 or a missing picture.
void LottoDrawBall(const TLottoBalls& balls, int32_t n, int32_t row, int32_t x, int32_t y);

// A bet record of 61/1 or 61/7 (byte 2 the prize state, bytes 3..7 the numbers): counted, and
// stored while the count stays within the 20 records. False when it was only counted.
bool LottoStoreBet(TLottoBets& bets, uint8_t& count, const std::string& data);
// Bet records 1..min(count, 20), each number in two digits at (579 + 30i, 34 + 20k), in the
// digit strip `strip` gives for the number.
void LottoDrawBets(const TLottoBets& bets, uint8_t count,
                   const std::function<uint8_t(uint8_t)>& strip);
