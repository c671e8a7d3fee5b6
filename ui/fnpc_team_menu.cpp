/*
 * Runs one dialog for two questions: what a follower should do, and whether an NPC may join. The
 * opening method picks the prompt and the visible buttons; a click closes the dialog and then may
 * send a request through FConnect. The player's followers are only read here.
 */
#include "ui/fnpc_team_menu.h"

#include <string>

#include "core/protocol.h"
#include "hud/team_form.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/menu_dialog.h"
#include "world/characters/follow_npc.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

THx_FNpcTeamMenu* Hx_FNpcTeamMenu = nullptr;

namespace {
constexpr size_t MaxFollowers = 4;

std::string Cut(const std::string& text, size_t bytes) {
  return text.substr(0, bytes);
}
}  // namespace

THx_FNpcTeamMenu::THx_FNpcTeamMenu() {
  Prompt = SetupMenuDialog(*this, "Hx_FNpcTeamMenu");
  // Join and leave share one place, as do the two fight buttons, so only one of each pair may be
  // visible.
  JoinButton = MenuDialogButton(*this, "加入", 10, 70, [this] { JoinClick(); });
  LeaveButton = MenuDialogButton(*this, "離隊", 10, 70, [this] { LeaveClick(); });
  GoFightButton = MenuDialogButton(*this, "出戰", 65, 70, [this] { GoFightClick(); });
  StopFightButton = MenuDialogButton(*this, "消戰", 65, 70, [this] { StopFightClick(); });
  NoButton = MenuDialogButton(*this, "否", 120, 70, [this] { NoClick(); });
  LeaveButton->SetVisible(false);
  GoFightButton->SetVisible(false);
  StopFightButton->SetVisible(false);
}

void THx_FNpcTeamMenu::OpenForFollower(int32_t slot) {
  if (!Player || slot < 1 || size_t(slot) > MaxFollowers) return;
  const TFollowNpc* follower = Player->Followers[size_t(slot)].get();
  if (!follower) return;
  // Keeping the id instead of the pointer means a later click does not need the follower object to
  // exist still.
  FollowerId = follower->Id;
  JoinButton->SetVisible(false);
  LeaveButton->SetVisible(true);
  const bool fighting = slot == Player->SelectedFollowerSlot;
  GoFightButton->SetVisible(!fighting);
  StopFightButton->SetVisible(fighting);
  // The opening words take 4 bytes and leave 17 for the name; 21 plus the 11 of the ending is
  // exactly 32, so the question stays whole.
  Prompt->SetText(Cut(Cut(cp950("要對") + follower->Name, 21) + cp950("做什麼指示?"), 32));
  Show();
  IsOpen = true;
}

void THx_FNpcTeamMenu::OpenForJoin(int32_t npcIndex) {
  const TMapNpc* npc = MapNpcAt(npcIndex);
  if (!npc) return;
  TargetIndex = npcIndex;
  JoinButton->SetVisible(true);
  LeaveButton->SetVisible(false);
  GoFightButton->SetVisible(false);
  StopFightButton->SetVisible(false);
  Prompt->SetText(Cut(Cut(cp950("是否讓") + npc->Name, 23) + cp950("加入?"), 28));
  Show();
  IsOpen = true;
}

void THx_FNpcTeamMenu::Close() {
  Hide();
  // Hide alone would leave IsOpen set, and world clicks would stay ignored.
  IsOpen = false;
}

void THx_FNpcTeamMenu::JoinClick() {
  Close();
  // With four followers nothing is sent, though the dialog has already closed.
  if (Player && Player->FollowerCount < MaxFollowers && FConnect) FConnect->Send(15, 1);
}

void THx_FNpcTeamMenu::LeaveClick() {
  Close();
  if (FConnect) FConnect->Send(15, 2);
}

void THx_FNpcTeamMenu::GoFightClick() {
  Close();
  if (Px_TeamForm) Px_TeamForm->SelectedGeneralId = FollowerId;
  if (FConnect) FConnect->Send(19, 1);
}

void THx_FNpcTeamMenu::StopFightClick() {
  Close();
  if (FConnect) FConnect->Send(19, 2);
}

void THx_FNpcTeamMenu::NoClick() {
  Close();
}
