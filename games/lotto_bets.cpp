/*
 * Loads and draws the ball strips and keeps the bet list for its callers, who own the arrays and
 * the count passed in. LottoStoreBet fills the list and raises the count, and LottoDrawBets later
 * reads both.
 */
#include "games/lotto_bets.h"

#include <algorithm>

#include "core/body_reader.h"
#include "games/sport_manage.h"
#include "media/number_strips.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"

TLottoBalls LottoBallPictures() {
  TLottoBalls balls;
  // Entry 0 stays -1, the value LottoDrawBall takes for a missing picture.
  balls.fill(-1);
  for (int32_t n = 1; n <= LottoBallCount; ++n)
    balls[size_t(n)] = SportPicture("Ball0" + std::to_string(n), PackKindBitmap);
  return balls;
}

void LottoDrawBall(const TLottoBalls& balls, int32_t n, int32_t row, int32_t x, int32_t y) {
  if (n < 1 || n > LottoBallCount || !PicDB) return;
  const int32_t picture = balls[size_t(n)];
  if (picture == -1) return;
  PicDB->DrawColorKeyRect(picture, x, y,
                          TRect{0, (row - 1) * LottoBallSize, LottoBallSize, row * LottoBallSize});
}

bool LottoStoreBet(TLottoBets& bets, uint8_t& count, const std::string& data) {
  // The count runs on past the stored records, so that the bet button knows the limit is met.
  if (count < 255) ++count;
  if (count > LottoBetSlots) return false;
  TBodyReader in = BodyAt(data, 3);
  for (uint8_t& n : bets[size_t(count) - 1]) n = in.U8();
  return true;
}

void LottoDrawBets(const TLottoBets& bets, uint8_t count,
                   const std::function<uint8_t(uint8_t)>& strip) {
  const size_t shown = std::min<size_t>(count, LottoBetSlots);
  for (size_t k = 1; k <= shown; ++k)
    for (size_t i = 1; i <= 5; ++i) {
      const uint8_t n = bets[k - 1][i - 1];
      // The third number of bet 2 stands at (669, 74); a single digit gets a 0 there and its own
      // digit 10 pixels further right.
      const int32_t x = 579 + 30 * int32_t(i), y = 34 + 20 * int32_t(k);
      const uint8_t s = strip(n);
      if (n < 10) {
        DrawNumber(x, y, 0, s, 9, false, true);
        DrawNumber(x + 10, y, n, s, 9, false, true);
      } else {
        DrawNumber(x, y, n, s, 9, false, true);
      }
    }
}
