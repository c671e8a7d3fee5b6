// The stake dialog: its amount opens at the last stake taken, steps by 10 within the carried
// money, and OK takes it as the throw's stake while the table waits for one.
#include "games/bet.h"

#include "games/bi_da_xiao.h"
#include "items/npc_service.h"
#include "ui/button.h"
#include "ui/editor.h"

TOy_Bet* Oy_Bet = nullptr;

namespace {
// The editor's amount; -1 while it holds none.
int64_t BetTyped(const TPx_Editor& editor) {
  return editor.Text.empty() ? -1 : DigitsValue(editor.Text, 9999999);
}
}  // namespace

TOy_Bet::TOy_Bet() {
  Name = "Bet";
  SetPosition(400 - Width / 2, 300 - Height);
  UpArrow->OnLeftUp = [this] { Up(); };
  DownArrow->OnLeftUp = [this] { Down(); };
  OkButton->OnLeftUp = [this] { Ok(); };
  CancelButton->OnLeftUp = [this] { Cancel(); };
}

void TOy_Bet::Show() {
  THx_ThrowMoenyMenu::Show();
  AmountEditor->SetText(std::to_string(LastStake < 10 ? 10 : LastStake));
}

void TOy_Bet::Up() {
  const int64_t n = BetTyped(*AmountEditor);
  if (n < 0) return;
  const int64_t cash = Oy_BiDaXiao ? Oy_BiDaXiao->Cash : 0;
  AmountEditor->SetText(std::to_string(n + Step > cash ? cash : n + Step));
}

void TOy_Bet::Down() {
  const int64_t n = BetTyped(*AmountEditor);
  if (n > Step) AmountEditor->SetText(std::to_string(n - Step));
}

void TOy_Bet::Ok() {
  TOy_BiDaXiao* game = Oy_BiDaXiao;
  const int64_t n = BetTyped(*AmountEditor);
  if (!game || game->Stage != 1 || n < 0 || !game->CheckBet(int32_t(n))) return;
  game->Bet = int32_t(n);
  LastStake = int32_t(n);
  Hide();
}

void TOy_Bet::Cancel() {
  Hide();
}
