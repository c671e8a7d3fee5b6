/*
 * Lists the player's followers in a small window and passes the clicked one on to the instruction
 * menu. RefreshList fills the rows from Player in walking order, and FollowerClick turns the
 * chosen row back into an order and then into a slot. The rows hold only text, so both directions
 * go through FollowerSlotOfOrder.
 */
#include "ui/fnpc_manage_menu.h"

#include <string>

#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/fnpc_team_menu.h"
#include "ui/menu_dialog.h"
#include "ui/select_text.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

THx_FNpcManageMenu* Hx_FNpcManageMenu = nullptr;

namespace {
constexpr int32_t MenuWidth = 140;
constexpr int32_t ButtonWidth = 50;
constexpr size_t LineBytes = 23;
}  // namespace

THx_FNpcManageMenu::THx_FNpcManageMenu() {
  Name = "Hx_FNpcManageMenu";
  Visible = false;
  Setup("form_module", 290, 60, MenuWidth, 160, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  FollowerList = new TPx_SelectText(this);
  FollowerList->SetBounds(5, 25, 130, 100);
  FollowerList->TextColor = 64512;
  FollowerList->OnClickSelect = [this](int32_t index) { FollowerClick(index); };
  CloseButton =
      MenuDialogButton(*this, "關閉", MenuWidth / 2 - ButtonWidth / 2, 130, [this] { Hide(); });
}

void THx_FNpcManageMenu::RefreshList() {
  FollowerList->Clear();
  if (!Player) return;
  for (int32_t order = 1; order <= Player->FollowerCount; ++order) {
    const int32_t slot = Player->FollowerSlotOfOrder(uint8_t(order));
    if (slot == 0) continue;
    std::string line = Player->Followers[size_t(slot)]->Name;
    // The mark takes 6 bytes in code page 950, so a name of up to 17 bytes keeps it whole within
    // the 23.
    if (slot == Player->SelectedFollowerSlot) line = (line + cp950("(出戰)")).substr(0, LineBytes);
    FollowerList->Add(line);
  }
}

void THx_FNpcManageMenu::FollowerClick(int32_t index) {
  if (!Player || index > int32_t(Player->FollowerCount) - 1) return;
  Hide();
  // Rows count from 0 and orders from 1: row 2 asks for order 3.
  const int32_t slot = Player->FollowerSlotOfOrder(uint8_t(FollowerList->GetItemIndex() + 1));
  if (slot != 0 && Hx_FNpcTeamMenu) Hx_FNpcTeamMenu->OpenForFollower(slot);
}
