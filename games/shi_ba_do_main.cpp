// The three-dice window: its buttons act on the running game, and its amount boxes show the
// game's last win or loss, the stake and the carried money each frame.
#include "games/shi_ba_do_main.h"

#include <string>

#include "games/sbd_manager.h"
#include "games/shi_ba_dou_help.h"
#include "games/sport_manage.h"
#include "games/stakes_moeny.h"
#include "media/picture_pack.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"

TShiBaDoMain* ShiBaDoMain = nullptr;

namespace {
constexpr uint16_t ShiBaDoCaption = 65535;
constexpr int32_t ShiBaDoCharWidth = 8, ShiBaDoBoxHeight = 12;
constexpr int32_t ShiBaDoHeight = 565;
}  // namespace

TShiBaDoMain::TShiBaDoMain() {
  Name = "ShiBaDoMain";
  // The play area's height above the bottom bar, so that the window stays at the screen's top
  // corner and its parts at their screen points.
  Setup("", 0, 0, 800, ShiBaDoHeight);
  Movable = false;
  Visible = false;
  TextColor = ShiBaDoCaption;
  SetupFixedButton(*this, ReadmeButton, "btn_readme", 700, 10, 70, 25);
  ReadmeButton.SetTextColor(ShiBaDoCaption);
  ReadmeButton.OnLeftUp = [] { ToggleWindow(Nz_ShiBaDouHelp); };
  SetupFixedButton(*this, QuitButton, "btn_quit", 700, 50, 70, 25);
  QuitButton.OnLeftUp = [] {
    if (SportManage) SportManage->QuitGame();
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ขอบคุณที่มาเยือน!"), 1200);
  };
  SetupFixedButton(*this, DiceButton, "Btn_TDice1", 620, 430, 42, 36);
  DiceButton.CursorKind = 8;
  DiceButton.OnLeftUp = [] {
    if (SBDManager) SBDManager->Roll();
  };
  SetupFixedButton(*this, StakeButton, "", 440, 500, 120, 25);
  StakeButton.SetTextColor(ShiBaDoCaption);
  // The stake is fixed while a game runs.
  StakeButton.OnLeftUp = [] {
    if (SBDManager && !SBDManager->Playing) ToggleWindow(StakesMoeny);
  };
}

void TShiBaDoMain::Show() {
  if (PanelIndex == -1) PanelIndex = SportPicture("panel16", PackKindBitmap);
  for (size_t i = 1; i <= 4; ++i)
    if (PriceIndex[i] == -1)
      PriceIndex[i] = SportPicture("Icon_Price" + std::to_string(i), PackKindBitmap);
  TPx_Form::Show();
  DiceButton.Visible = true;
}

void TShiBaDoMain::Draw() {
  TPx_Form::Draw();
  // The stake dialog and the rules open over the table.
  if (Px_UIHandler) Px_UIHandler->MoveForm(this, 0);
  if (!PicDB) return;
  for (int32_t i = 1; i <= 3; ++i) {
    const int32_t x0 = 180 * (i - 1);
    if (PriceIndex[size_t(i)] != -1) PicDB->Draw(PriceIndex[size_t(i)], x0 + 220, 503, true);
    if (PanelIndex != -1) PicDB->Draw(PanelIndex, x0 + 258, 500, true);
    if (PriceIndex[4] != -1) PicDB->Draw(PriceIndex[4], x0 + 260, 505, true);
  }
  if (!TextRenderer || !SBDManager) return;
  const TSBDManager& game = *SBDManager;
  const std::array<std::pair<int32_t, int32_t>, 3> amounts{
      {{game.Winnings, 364}, {game.Stake, 545}, {game.Money, 726}}};
  for (const auto& [value, right] : amounts) {
    const std::string text = std::to_string(value);
    const int32_t width = ShiBaDoCharWidth * int32_t(text.size());
    TPoint end;
    TextRenderer->TextOut(right - width, 503, 0, TextColor, 0, width, ShiBaDoBoxHeight, text,
                          nullptr, 0, end);
  }
}
