/*
 * Builds a window of buttons from the table in DebugButtons. The constructor wraps each entry's
 * action in one handler that checks the player's rights at the click and then runs the action, so
 * the actions themselves make no such check. Many only open or close another window; others arm a
 * mouse mode or send a message. The refill and experience buttons send attribute requests through
 * SendChange, the latter using the two number editors.
 */
#include "hud/debug_menu.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/reset_game_state.h"
#include "core/wire_transport.h"
#include "fight/action_list_menu.h"
#include "fight/calculator.h"
#include "fight/pose_list_menu.h"
#include "fight/skill_list_menu.h"
#include "fight/sound_list_menu.h"
#include "games/debug_get_item.h"
#include "games/gs_form.h"
#include "games/thing_menu.h"
#include "hud/act_pose.h"
#include "hud/menu_actions.h"
#include "hud/mp3_player_form.h"
#include "items/equip_form2.h"
#include "items/gold_form.h"
#include "items/mission_form.h"
#include "items/money_account_form.h"
#include "items/thing_account_form.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/icq_list.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/fnpc_manage_menu.h"
#include "ui/get_task.h"
#include "ui/mix_item.h"
#include "ui/online_tip.h"
#include "ui/skin_select_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/task_view.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/team_manage.h"
#include "world/events/movie.h"
#include "world/player/player.h"
#include "world/rights.h"

TKo_DebugMenu* Ko_DebugMenu = nullptr;

namespace {

constexpr int32_t DebugFormWidth = 220, DebugFormHeight = 470;
constexpr int32_t DebugButtonWidth = 70, DebugButtonHeight = 25;
// A function number of 0 skips the rights check altogether, so no entry that needs a right may
// carry it.
constexpr int32_t NoRight = 0;
constexpr uint8_t DebugTopLevel = 200;
constexpr int32_t DebugFriendLimit = 256;

// Flips a window's visibility without the activation that showing and hiding bring.
template <typename T>
void Toggle(T* window) {
  if (window) window->SetVisible(!window->Visible);
}
template <typename T>
void ShowOrHide(T* window) {
  // Unlike Toggle this goes through Show and Hide, so whatever a window does in its own versions
  // of them takes place.
  if (!window) return;
  if (window->Visible)
    window->Hide();
  else
    window->Show();
}
void Send(uint8_t code, uint8_t sub) {
  // Without a connection the message is dropped silently.
  if (FConnect) FConnect->Send(code, sub);
}
void SendChange(uint16_t target, uint8_t kind, int32_t value) {
  if (!Player) return;
  // Send takes only the two codes, so the values must stand in PendingRequest before it is called.
  // There is one such request, and every call overwrites the last.
  Player->PendingRequest = {target, kind, value, 0};
  Send(8, 1);
}

struct TDebugButton {
  const char* Caption;  // Big5
  int32_t Left, Top;
  int32_t Right;  // the function the rights must allow; NoRight for none
  // The menu is passed in because the table is built outside the class and has no window of its
  // own to act on.
  std::function<void(TKo_DebugMenu&)> Act;
};

std::vector<TDebugButton> DebugButtons() {
  const auto nothing = [](TKo_DebugMenu&) {};
  return {
      {"關寶箱", 10, 30, 105, [](TKo_DebugMenu&) { Send(22, 1); }},
      {"Mp3", 80, 30, NoRight, [](TKo_DebugMenu&) { ShowOrHide(Px_Mp3PlayerForm); }},
      {"音量", 150, 30, NoRight, nothing},
      {"播放", 10, 60, 105,
       [](TKo_DebugMenu&) {
         // Not while a story scene starts or runs.
         if (!FCtrl || FCtrl->MovieMode == 1 || FCtrl->MovieMode == 3 || !Form1) return;
         // The mode is set before the scene is made, so a second click is turned away by the check
         // above.
         FCtrl->MovieMode = 3;
         // CurrentMovie owns its scene, so the old one is deleted before the pointer is replaced;
         // deleting null does nothing.
         delete CurrentMovie;
         CurrentMovie = new TMovie(Form1->DXDraw1.get());
         CurrentMovie->Play(AppPath + "\\sty\\001.sty");
       }},
      {"得物品", 80, 60, 70,
       [](TKo_DebugMenu&) {
         if (Hx_DebugGetItem) Hx_DebugGetItem->Show();
       }},
      {"加入隊", 150, 60, 105, [](TKo_DebugMenu&) { ArmPartyJoin(); }},
      {"離隊", 10, 90, 105,
       [](TKo_DebugMenu&) {
         if (IsPartyMember()) LeaveParty();
       }},
      {"解散", 10, 90, 105,
       [](TKo_DebugMenu& m) {
         // This button and 離隊 stand on the same spot at 10, 90, so one is hidden when the other
         // appears. ButtonOf can give null, hence the tests.
         DismissParty();
         if (TPx_Button* leave = m.ButtonOf(cp950("離隊"))) leave->Show();
         if (TPx_Button* self = m.ButtonOf(cp950("解散"))) self->Hide();
       }},
      {"Pk", 80, 90, 105,
       [](TKo_DebugMenu&) {
         ArmFightEntry(1, "สมาชิกกลุ่มไม่สามารถ pk,มีเพียงหัวหน้ากลุ่มสามารถ PK", 2000);
       }},
      {"標記", 150, 90, 105, [](TKo_DebugMenu&) { Toggle(MissionForm); }},
      {"觀戰", 10, 120, 105,
       [](TKo_DebugMenu&) { ArmFightEntry(3, "สมาชิกกลุ่มไม่สามารถชมการต่อสู้", 1000); }},
      {"參戰", 80, 120, 105,
       [](TKo_DebugMenu&) { ArmFightEntry(4, "สมาชิกกลุ่มไม่สามารถเข้าร่วมต่อสู้", 1000); }},
      {"FNpc管", 150, 120, 105, [](TKo_DebugMenu&) { Toggle(Hx_FNpcManageMenu); }},
      {"Pose", 10, 150, 105, [](TKo_DebugMenu&) { Toggle(Hx_PoseListMenu); }},
      {"Action", 80, 150, NoRight, [](TKo_DebugMenu&) { Toggle(Hx_ActionListMenu); }},
      {"Skill", 150, 150, NoRight, [](TKo_DebugMenu&) { Toggle(Hx_SkillListMenu); }},
      {"物品", 10, 180, 105, [](TKo_DebugMenu&) { Toggle(Hx_ThingMenu); }},
      {"ICQ", 80, 180, NoRight, nothing},
      {"加入友", 150, 180, 105,
       [](TKo_DebugMenu&) {
         // The friend mode is armed only while there are fewer than 256 friends; at the limit the
         // click does nothing.
         if (Vu_ICQList && FriendCount < DebugFriendLimit) ArmMouseMode(5);
       }},
      {"裝備", 10, 210, 105,
       [](TKo_DebugMenu&) {
         if (Px_EquipForm2) Px_EquipForm2->Show();
       }},
      {"skin", 80, 210, NoRight,
       [](TKo_DebugMenu&) {
         if (Px_SkinSelectForm) Px_SkinSelectForm->Show();
       }},
      {"戰音", 150, 210, 105, [](TKo_DebugMenu&) { Toggle(Hx_SoundListMenu); }},
      {"互動", 10, 240, 105, [](TKo_DebugMenu&) { ShowOrHide(Hx_ActPose); }},
      {"錢莊物", 80, 240, 105, [](TKo_DebugMenu&) { Toggle(ThingAccountForm); }},
      {"錢莊金", 150, 240, 105, [](TKo_DebugMenu&) { Toggle(MoneyAccountForm); }},
      {"金錢", 10, 270, 73, [](TKo_DebugMenu&) { Toggle(GoldForm); }},
      {"任務", 80, 270, 105,
       [](TKo_DebugMenu&) {
         if (!gw_TaskViewForm) return;
         // Toggle does not go through Show, so the tasks are refreshed by hand before the window
         // appears.
         gw_TaskViewForm->RefreshTasks();
         Toggle(gw_TaskViewForm);
       }},
      {"得任務", 150, 270, 105, [](TKo_DebugMenu&) { Toggle(gw_GetTaskForm); }},
      {"GM", 10, 300, 105, nothing},
      {"交易", 80, 300, 105, [](TKo_DebugMenu&) { ArmMouseMode(9, false); }},
      {"易將", 150, 300, 105, [](TKo_DebugMenu&) { ArmMouseMode(10, false); }},
      {"挖礦", 10, 330, 105,
       [](TKo_DebugMenu&) {
         // All bits are flipped: 0 becomes 255 and 255 becomes 0 again.
         if (Player) Player->AutoPillFights = uint8_t(~Player->AutoPillFights);
       }},
      {"合成", 80, 330, NoRight, [](TKo_DebugMenu&) { Toggle(gw_MixItemForm); }},
      {"刪除", 150, 330, 105, [](TKo_DebugMenu&) { Send(10, 1); }},
      {"加血", 10, 355, 72, [](TKo_DebugMenu& m) { m.RefillClick(); }},
      {"線上說明", 80, 355, 105, [](TKo_DebugMenu&) { Toggle(gw_OnLineTipForm); }},
      {"使用合約", 150, 355, NoRight, nothing},
      {"得經驗值", 150, 380, 71, [](TKo_DebugMenu& m) { m.ExperienceClick(); }},
      {"設定6圍", 10, 400, 70, nothing},
      {"登出", 80, 400, 105, [](TKo_DebugMenu&) { ResetGameState(); }},
      {"離開", 150, 400, 105,
       [](TKo_DebugMenu& m) {
         m.Hide();
         if (Form1) Form1->Close();
       }},
      {"賣虛寶", 150, 430, NoRight,
       [](TKo_DebugMenu&) {
         if (Ub_GSForm) Ub_GSForm->Show();
         // The message goes out even when the window does not exist.
         Send(66, 3);
       }},
      {"關閉", DebugFormWidth / 2 - DebugButtonWidth / 2, 430, NoRight,
       [](TKo_DebugMenu& m) { m.Hide(); }},
  };
}

}  // namespace

TKo_DebugMenu::TKo_DebugMenu() {
  Name = "Ko_DebugMenu";
  Visible = false;
  Setup("form_module", 0, 130, DebugFormWidth, DebugFormHeight, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  CloseButton = new TPx_FixedButton(this);
  SetupStrip(*CloseButton, "btn_close_s", Width - 25, 5, 17, 17);
  CloseButton->CanFocus = false;
  CloseButton->OnLeftUp = [this] { Hide(); };
  // The loop takes the entries by plain reference so that each action can be moved out of the
  // temporary table into its button's handler, which outlives the table.
  for (TDebugButton& b : DebugButtons()) {
    TPx_Button* button =
        ModuleButton(*this, b.Caption, b.Left, b.Top, DebugButtonWidth, DebugButtonHeight, 70, 25,
                     [this, right = b.Right, act = std::move(b.Act)] {
                       // The right is checked at each click and not when the window is built, so
                       // it follows the current player. Without a player only the NoRight buttons
                       // work.
                       if (right != NoRight && (!Player || !IsRightAllowed(Player->Id, right)))
                         return;
                       act(*this);
                     });
    Buttons.push_back(button);
  }
  // It shares its place with 離隊, which is the one shown at first.
  if (TPx_Button* disband = ButtonOf(cp950("解散"))) disband->Hide();
  const auto editor = [this](int32_t left, const char* text) {
    auto* e = new TPx_Editor(this);
    SetupEditorBox(*e, left, 380, 70, 25);
    e->SetTextColor(65535);
    e->SetInputKind(1);
    e->SetText(text);
    return e;
  };
  // Target 0 is the player and 1 to 4 a follower. The second editor holds the number of levels to
  // add, not the level to reach.
  TargetEditor = editor(10, "0");
  LevelEditor = editor(80, "1");
  SkinButton = new TPx_FixedButton(this);
  SetupStrip(*SkinButton, "btn_SwitchForm", 2, Height - 2 - 17, 17, 17);
  SkinButton->OnLeftUp = [] {
    if (Px_SkinSelectForm) Px_SkinSelectForm->Show();
  };
}

TPx_Button* TKo_DebugMenu::ButtonOf(const std::string& caption) const {
  // Captions are compared byte for byte, so callers must pass text in the buttons' own encoding.
  // The first match is taken, and null means there is none.
  const auto it = std::find_if(Buttons.begin(), Buttons.end(),
                               [&](const TPx_Button* b) { return b->Caption == caption; });
  return it == Buttons.end() ? nullptr : *it;
}

void TKo_DebugMenu::RefillClick() {
  if (!Player) return;
  // The full maximum is sent and not the missing part. The two requests share PendingRequest, so
  // the first is sent before the second is filled in.
  SendChange(0, 25, Player->MaxHp);
  SendChange(0, 26, Player->MaxSp);
}

// Raises the target by the wanted number of levels by asking for the experience that the new level
// takes. Nothing happens without a player or when either editor holds no number.
void TKo_DebugMenu::ExperienceClick() {
  const std::optional<int32_t> target = TargetEditor->Number();
  std::optional<int32_t> levels = LevelEditor->Number();
  if (!target || !levels || !Player) return;
  int32_t n = *levels;
  // A count outside 1..200 becomes 1, and the editor is corrected to show what is used.
  if (n < 1 || n > DebugTopLevel) {
    n = 1;
    LevelEditor->SetText("1");
  }
  // Stays null for a target outside 0..4 and for an empty follower slot, and the click then ends
  // below.
  const THuman* who = nullptr;
  if (*target == 0)
    who = Player;
  else if (*target >= 1 && *target <= 4)
    who = Player->Followers[size_t(*target)].get();
  if (!who || who->Level >= DebugTopLevel) return;
  // At level 198 with 5 wanted, 203 is past the top, so n becomes 2 and the editor shows it. The
  // sum is thus at most 200 and fits the byte below.
  if (who->Level + n > DebugTopLevel) {
    n = DebugTopLevel - who->Level;
    LevelEditor->SetText(std::to_string(n));
  }
  const uint8_t level = uint8_t(who->Level + n);
  const uint8_t kind = who->RebirthStage() == 2 ? 1 : 0;
  // The total is kept in 64 bits and limited to the int32_t range on sending, so a large value
  // stops at the limit and does not wrap round.
  const int64_t total = TCalculator::TotalExp(level, kind);
  // For the player the difference is sent, for a follower the whole total: with a total of 5000
  // and 3200 already earned, the player's request carries 1800, while a follower's would carry
  // 5000.
  const int64_t value = *target == 0 ? total - int64_t(Player->Experience) : total;
  // The server reads the same four fields of the attribute request: the experience goes out
  // as one, its statistic 36.
  SendChange(uint16_t(*target), 36, int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)));
}
