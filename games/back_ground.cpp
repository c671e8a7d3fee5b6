// The big/small table: its buttons act on the running game, and its counters show the game's
// payout, stake and carried money each frame.
#include "games/back_ground.h"

#include <cstdio>

#include "core/frame_globals.h"
#include "games/bet.h"
#include "games/bi_da_xiao.h"
#include "games/bi_da_xiao_help.h"
#include "games/sport_manage.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"

TOy_BackGround* Oy_BackGround = nullptr;

TOy_BackGround::TOy_BackGround() {
  Name = "BackGround";
  Setup("", 0, 0, 800, 600);
  Movable = false;
  Visible = false;
  SetupFixedButton(*this, ReadmeButton, "btn_readme", 700, 20, 70, 25);
  ReadmeButton.OnLeftUp = [] {
    if (Oy_BiDaXiaoHelp) Oy_BiDaXiaoHelp->Show();
  };
  SetupFixedButton(*this, QuitButton, "btn_quit", 700, 55, 70, 25);
  QuitButton.OnLeftUp = [] {
    TOy_BiDaXiao* game = Oy_BiDaXiao;
    // A throw under way finishes first: its request is out and its reply is still to come.
    if (!game || (game->Stage >= 4 && game->Stage <= 8)) return;
    game->Stage = 11;
    game->StageEntered = 1;
  };
  SetupFixedButton(*this, StakeButton, "", CounterX(2), CounterY(), 120, 21);
  StakeButton.OnLeftUp = [] {
    if (Oy_BiDaXiao && Oy_BiDaXiao->Stage == 1 && Oy_Bet) Oy_Bet->Show();
  };
  SetupFixedButton(*this, BigButton, "BiDaXiao_Da", 90, 314, 248, 188);
  BigButton.OnLeftUp = [this] { ChooseSide(1); };
  SetupFixedButton(*this, SmallButton, "BiDaXiao_Xiao", 460, 314, 250, 188);
  SmallButton.OnLeftUp = [this] { ChooseSide(2); };
}

int32_t TOy_BackGround::CounterX(int32_t i) {
  return 2 * (i + 1) * (ScreenWidth / 10);
}

int32_t TOy_BackGround::CounterY() {
  return ScreenHeight - 80;
}

void TOy_BackGround::ChooseSide(uint8_t side) {
  TOy_BiDaXiao* game = Oy_BiDaXiao;
  if (!game || game->Stage != 1 || !game->CheckBet(game->Bet)) return;
  game->Side = side;
}

// The window covers the screen it opens on; the stake button sits on the stake's counter.
void TOy_BackGround::Show() {
  SetPosition(0, 0);
  SetSize(ScreenWidth, ScreenHeight);
  StakeButton.SetPosition(CounterX(2), CounterY());
  if (PanelIndex == -1) PanelIndex = SportPicture("panel16", PackKindBitmap);
  for (size_t i = 1; i <= 4; ++i)
    if (LabelIndex[i] == -1)
      LabelIndex[i] = SportPicture("icon_price" + std::to_string(i), PackKindBitmap);
  TPx_Form::Show();
}

void TOy_BackGround::Draw() {
  TPx_Form::Draw();
  // The stake dialog and the rules open over the table.
  if (Px_UIHandler) Px_UIHandler->MoveForm(this, 0);
  if (!PicDB || !Oy_BiDaXiao) return;
  const TOy_BiDaXiao& game = *Oy_BiDaXiao;
  const int32_t frameWidth = PanelIndex != -1 ? PicDB->GetWidth(PanelIndex) : 0;
  const int32_t labelWidth = LabelIndex[1] != -1 ? PicDB->GetWidth(LabelIndex[1]) : 0;
  const std::array<int32_t, 4> values{0, game.Payout, game.Bet, game.Cash};
  for (int32_t i = 1; i <= 3; ++i) {
    const int32_t x = CounterX(i), y = CounterY();
    // Drawn on the window's surface: the windows' pass comes after the world's buffer is shown.
    if (PanelIndex != -1) PicDB->Draw(PanelIndex, x, y, true);
    if (LabelIndex[size_t(i)] != -1)
      PicDB->Draw(LabelIndex[size_t(i)], x - labelWidth - 3, y + 2, true);
    if (LabelIndex[4] != -1) PicDB->Draw(LabelIndex[4], x + 3, y + 2, true);
    if (!TextRenderer) continue;
    char text[32];
    std::snprintf(text, sizeof text, "%*d", frameWidth / 9, values[size_t(i)]);
    TPoint end;
    TextRenderer->TextOut(x + 5, y + 2, 0, 65535, 0, frameWidth, 20, text, nullptr, 0, end);
  }
}
