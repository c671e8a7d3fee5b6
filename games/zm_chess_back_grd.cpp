#include "games/zm_chess_back_grd.h"

#include "games/zm_chess_main.h"
#include "games/zm_chess_player.h"

TOy_ZMChessBackGrd* Oy_ZMChessBackGrd = nullptr;

TOy_ZMChessBackGrd::TOy_ZMChessBackGrd() {
  Visible = false;
  for (int32_t i = 1; i <= 5; ++i) {
    TOy_SGBtn& s = HandSprites[size_t(i)];
    s.Place(160 + 62 * i + (i == 5 ? 31 : 0), 460, 62, 62);
    s.Mode = 2;
    s.Visible = 1;
    s.OnClick = [i] {
      if (Oy_ZMChessMain) Oy_ZMChessMain->DiscardClick(uint8_t(i));
    };
    Clickables.push_back(&s);
  }
  const int32_t xs[] = {0, 255, 327, 395, 473}, ws[] = {0, 72, 68, 72, 78};
  for (size_t a = 1; a <= 4; ++a) {
    ActionButtons[a].Place(xs[a], 370, ws[a], 90);
    ActionButtons[a].OnClick = [this, a] {
      TOy_ZMChessMain* game = Oy_ZMChessMain;
      if (game && ActionButtons[a].Visible && game->Player->ActionState[a] != 2)
        game->SendAction(1, uint8_t(a));
    };
    Clickables.push_back(&ActionButtons[a]);
  }
  ReadmeButton.Place(720, 100, 70, 25);
  ReadmeButton.Visible = 1;
  Clickables.push_back(&ReadmeButton);
}
