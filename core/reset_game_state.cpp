#include "core/reset_game_state.h"

#include <string>

#include "core/main_window.h"
#include "core/select_server.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "games/apparatus_menu.h"
#include "games/slot_form.h"
#include "games/sport_manage.h"
#include "hud/block_msg_list.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/mp3_player_form.h"
#include "hud/officer_view.h"
#include "hud/skill_form.h"
#include "hud/skill_tree_form.h"
#include "items/equip_form2.h"
#include "items/gd_thing_manage.h"
#include "media/ground.h"
#include "platform/files.h"
#include "social/ally_list_form.h"
#include "social/army_create_form.h"
#include "social/army_form.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "social/read_mail_form.h"
#include "social/send_mail_form.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/sky_fight.h"

namespace {
// Hero nodes 6..13 hold the skills the player chose; 1..5 are the kind's own.
constexpr size_t FirstChosenNode = 6;
constexpr size_t LastChosenNode = 13;

void SaveAndEmptyMail(TPx_ReadMailForm* reader) {
  if (!reader) return;
  reader->SaveUnreadMail();
  reader->Reset();
}

// What the player's windows show and keep for the account; runs whether or
// not the player reached the world.
void ResetWindows() {
  if (Px_MainStatus) Px_MainStatus->SetStatusMode(0);
  if (Px_InputBar) Px_InputBar->SetBarSize(0);
  for (size_t i = FirstChosenNode; i <= LastChosenNode; ++i)
    if (SkillTreeNodes[i]) SkillTreeNodes[i]->SkillId = 0;
  if (Px_SkillTreeForm) Px_SkillTreeForm->ResetTree();
  if (Px_Mp3PlayerForm) {
    Px_Mp3PlayerForm->StopPlayback();
    Px_Mp3PlayerForm->ClearLists();
  }
  if (px_MapFrame) {
    if (Player && Player->InMiniMapMode()) px_MapFrame->SaveAndClear();
    px_MapFrame->ShowSmall();
  }
  if (Px_MainStatus) Px_MainStatus->SetArmyButton(false);
  if (Px_InputBar) Px_InputBar->SetExtended(false);
  if (Px_ArmyCreateForm) Px_ArmyCreateForm->ClearName();
  if (OrganManage) {
    OrganManage->SaveEmblems();
    OrganManage->ClearEmblems();
    OrganManage->Reset();
  }
  if (Px_ArmyForm) Px_ArmyForm->ClearEmblemEditor();
  if (Px_AllyListForm) Px_AllyListForm->ClearEmblems();
  if (TalkMsgForm) TalkMsgForm->ClearAll();
  SaveAndEmptyMail(Px_ReadMailForm);
  SaveAndEmptyMail(Px_ArmyReadMailForm);
  if (Px_BlockMsgList) {
    Px_BlockMsgList->SaveToFile();
    Px_BlockMsgList->ClearView();
  }
  ClearBlockList();
  // The next character to enter holds its own officers; request 5/6 must not carry these.
  if (Ym_OfficerView) Ym_OfficerView->ForgetHeld();
}

void ShowServerListOnly() {
  if (Px_UIHandler) {
    Px_UIHandler->HideAll();
    // A window that was modal is hidden now; left as the modal one it would
    // keep every click from the server list.
    Px_UIHandler->SetModalForm(false, nullptr);
    Px_UIHandler->SetModalMode(false);
  }
  if (Px_SelectServer) Px_SelectServer->Show();
  if (Form1) Form1->OnTransitionDone = nullptr;
  if (Px_MsgPanel) Px_MsgPanel->Setup("panel10", 250, 120, 300, 145, true, 0, 0, 50, 50);
  ClearFriendTable();
  if (Nz_Slotform) Nz_Slotform->Reset();
}

// Nothing the old connection sent may reach the next one: neither the bytes
// of a frame it had begun nor the messages still queued. Dispatching held
// for a fight's transition or an inn rest is released too, since the
// callbacks that would release it are gone with the world.
void ForgetConnection() {
  FCtrl->LoggedIn = 0;
  FCtrl->DispatchHold = 0;
  FCtrl->RecvBuf.clear();
  if (RevQueue) RevQueue->Clear();
}

void FreeWorld() {
  if (Player && Player->FightState != 0) {
    delete FightField;
    FightField = nullptr;
  }
  FCtrl->RecvBuf.clear();
  delete RevQueue;
  RevQueue = nullptr;
  delete SedQueue;
  SedQueue = nullptr;
  if (Tq_ApparatusMenu) Tq_ApparatusMenu->Reset();

  TPlayer::Renew();
  if (HumManage) HumManage->ClearPlayers();
  if (WHumManage) WHumManage->Clear();

  RevQueue = new ReceiveQueue;
  SedQueue = new TStringList;
  ClearSkillBooks();

  if (TalkMsgForm) TalkMsgForm->ClearLines();
  if (EventManage) EventManage->ClearScene();
  if (GdThingManage) GdThingManage->ClearAll();
  if (HumManage) {
    HumManage->ClearNpcs();
    HumManage->ClearObjectHumans();
  }
  if (SportManage) SportManage->FreeGame();
  delete Ground;
  Ground = new TGround;
  ++Ground->Choice;

  FCtrl->DisconnectText.clear();
  FCtrl->LoggedIn = 0;
  FCtrl->SetInWorld(0);
  if (WHumManage) WHumManage->EntryCount = 0;
  if (HumManage) HumManage->WorldReady = false;
  if (Px_SendMailForm) Px_SendMailForm->Muted = 0;
  if (Px_MainStatus) Px_MainStatus->SetTeamHint(true);
  if (Px_EquipForm2) Px_EquipForm2->ResetCells();

  delete Map;
  Map = new TMap(Form1 ? Form1->DXDraw1.get() : nullptr, AppPath);
  // The mini-map would otherwise keep the freed map.
  if (px_MapFrame && px_MapFrame->ShownMap()) px_MapFrame->SetMap(Map);
  if (HumManage) {
    HumManage->SetClickObject(-1);
    HumManage->SetHoverObject(-1);
    HumManage->FatigueFlag = 0;
    HumManage->FatigueValue1 = 0;
    HumManage->FatigueValue2 = 0;
  }
  if (SkyFight) SkyFight->Clear();
}
}  // namespace

void ResetGameState() {
  if (!FCtrl) return;
  FCtrl->DisconnectShown = 1;
  // Closing reports the disconnect at once; in the world that shows the
  // disconnection window, which the hiding below takes away again.
  if (Form1) Form1->ClientSocket1->Close();
  ResetWindows();
  ShowServerListOnly();
  ForgetConnection();
  if (FCtrl->InWorld == 1) FreeWorld();
  TFCtrl::YieldSlice();
}
