// The local player's construction, destruction and renewal.
#include "world/player/player.h"

#include <string>
#include <utility>

#include "hud/main_status.h"
#include "items/money_menu.h"
#include "media/light.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "world/characters/follow_npc.h"

TPlayer* Player = nullptr;

namespace {
// The local player's followers are picked by 900 + their index.
constexpr int32_t FollowerPickBase = 900;
}  // namespace

TPlayer::TPlayer(int32_t pickId) : TBasePlayer(pickId) {
  Kind = 1;
  for (size_t i = 0; i < Followers.size(); ++i) {
    Followers[i] = std::make_unique<TFollowNpc>(FollowerPickBase + int32_t(i), this);
    Followers[i]->Present = false;
  }
  OrgResourceTick = GetTickCount();
}

// Every store, light and figure is owned and goes with the player; the
// followers go with the base.
TPlayer::~TPlayer() = default;

void TPlayer::Renew() {
  std::string account;
  std::string password;
  if (Player) {
    account = std::move(Player->AccountName);
    password = std::move(Player->SavedPassword);
  }
  delete Player;
  Player = new TPlayer;
  Player->AccountName = std::move(account);
  Player->SavedPassword = std::move(password);
  Player->MarksChanged = 1;
  if (Px_MainStatus) Px_MainStatus->SetMoneyHint(cp874("เงินทอง: 0 ตำลึง"));
  // The full status message shows it again once the skill is learned.
  if (Hx_MoneyMenu) Hx_MoneyMenu->StallButton->SetVisible(false);
}
