#include "games/zm_chess_result.h"

#include <cstdlib>

#include "core/protocol.h"
#include "games/zm_chess_main.h"
#include "games/zm_chess_player.h"

TOy_ZMChessResult* Oy_ZMChessResult = nullptr;

bool TOy_Page::SetLine(const std::string& text1, const std::string& text2, int32_t line,
                       const std::string& text3) {
  if (line < 0 || line > 10) return false;
  Lines[size_t(line)] = {text1, text2, text3};
  return true;
}

int32_t TOy_ZMChessResult::AddPage(int32_t) {
  if (PageCount >= 3) return 0;
  Pages[size_t(++PageCount)] = std::make_unique<TOy_Page>();
  return PageCount;
}

TOy_Page* TOy_ZMChessResult::Page(int32_t n) {
  return n >= 1 && n <= PageCount ? Pages[size_t(n)].get() : nullptr;
}

void TOy_ZMChessResult::ClearPages() {
  ListPage.Clear();
  for (auto& p : Pages) p.reset();
  PageCount = 0;
  CurrentPage = 0;
}

void TOy_ZMChessResult::CollectBill() {
  SetMode(2);
  TOy_ZMChessMain* game = Oy_ZMChessMain;
  if (!game) return;
  const int32_t own = game->Player ? game->Player->Seat : 0;
  if (own >= 1 && own <= 4 && game->SeatWins[size_t(own)] != 0 && FConnect) {
    const int32_t won = game->SeatWins[size_t(own)];
    const uint32_t amount = uint32_t(std::llabs(int64_t(won)));
    FConnect->Receive(26, std::string(1, char(won > 0 ? 1 : 2)) + TFConnect::LongToStr4(amount));
  }
  game->SeatWins = {};
}

void TOy_ZMChessResult::Hide() {
  TPx_Form::Hide();
  Mode = 1;
}
