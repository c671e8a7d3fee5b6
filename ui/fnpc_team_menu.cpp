#include "ui/fnpc_team_menu.h"

#include <string>

#include "core/protocol.h"
#include "hud/team_form.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/characters/follow_npc.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

THx_FNpcTeamMenu* Hx_FNpcTeamMenu = nullptr;

namespace {
constexpr uint16_t White = 65535;
constexpr int32_t MenuWidth = 180;
constexpr int32_t MenuHeight = 110;
constexpr size_t MaxFollowers = 4;

TPx_Button* MenuButton(TPx_Form* form, const char* caption, int32_t left, int32_t top,
                       TPx_Event click) {
  auto* button = new TPx_Button(form);
  button->Setup("btn_module", left, top, 50, 20, true, 0, 0, 70, 25);
  button->SetMargins(10, 10, 10, 10);
  button->TextColor = White;
  button->SetCaption(cp950(caption));
  button->OnLeftUp = std::move(click);
  return button;
}

std::string Cut(const std::string& text, size_t bytes) {
  return text.substr(0, bytes);
}
}  // namespace

THx_FNpcTeamMenu::THx_FNpcTeamMenu() {
  Name = "Hx_FNpcTeamMenu";
  Visible = false;
  Setup("form_module", (800 - MenuWidth) / 2, (600 - MenuHeight) / 2, MenuWidth, MenuHeight, true,
        0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Prompt = new TPx_Editor(this);
  Prompt->Setup("editorBG", 10, 40, 160, 20, true, 0, 0, 50, 20);
  Prompt->TextColor = White;
  Prompt->ReadOnly = true;
  JoinButton = MenuButton(this, "加入", 10, 70, [this] { JoinClick(); });
  LeaveButton = MenuButton(this, "離隊", 10, 70, [this] { LeaveClick(); });
  GoFightButton = MenuButton(this, "出戰", 65, 70, [this] { GoFightClick(); });
  StopFightButton = MenuButton(this, "消戰", 65, 70, [this] { StopFightClick(); });
  NoButton = MenuButton(this, "否", 120, 70, [this] { NoClick(); });
  LeaveButton->SetVisible(false);
  GoFightButton->SetVisible(false);
  StopFightButton->SetVisible(false);
}

void THx_FNpcTeamMenu::OpenForFollower(int32_t slot) {
  if (!Player || slot < 1 || size_t(slot) > MaxFollowers) return;
  const TFollowNpc* follower = Player->Followers[size_t(slot)].get();
  if (!follower) return;
  FollowerId = follower->Id;
  JoinButton->SetVisible(false);
  LeaveButton->SetVisible(true);
  const bool fighting = slot == Player->SelectedFollowerSlot;
  GoFightButton->SetVisible(!fighting);
  StopFightButton->SetVisible(fighting);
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
  IsOpen = false;
}

void THx_FNpcTeamMenu::JoinClick() {
  Close();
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
