/*
 * Turns menu choices into mouse modes and party messages, and holds two helpers for placing forms
 * and making buttons. Both entry functions ask IsPartyMember first and reach ArmMouseMode only
 * when it says no, so a refusal leaves the mouse as it was. Leaving and dismissing send the same
 * message; dismissing differs only in the local party state it clears.
 */
#include "hud/menu_actions.h"

#include <utility>

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/team_manage.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t ModuleCaptionWhite = 65535;
}

bool IsPartyMember() {
  return Player && Player->TeamState == 2;
}

void ArmMouseMode(uint8_t mode, bool cursor) {
  if (Form1) Form1->SetupMouse(mode);
  if (cursor && MouseInfo) MouseInfo->SetWorldCursor(mode);
}

bool ArmFightEntry(uint8_t mode, const char* refusal, int32_t ms) {
  if (IsPartyMember()) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(refusal), ms);
    return false;
  }
  ArmMouseMode(mode);
  return true;
}

bool ArmPartyJoin() {
  if (IsPartyMember()) {
    if (Px_MsgPanel)
      Px_MsgPanel->ShowMessage(cp874("โปรดออกจากกลุ่มก่อน,จึงจะสามารถเข้าร่วมกลุ่มอื่น"), 1000);
    return false;
  }
  ArmMouseMode(2);
  PlayEffect(AppPath + "sound\\WA0018.wav");
  return true;
}

void LeaveParty() {
  if (FConnect) FConnect->Send(13, 4);
}

void DismissParty() {
  // Sent before the null check, so the message goes out even when there is no local state to
  // clear.
  LeaveParty();
  if (!Player || !TeamManage) return;
  // Members count from 1, and the size test keeps a too large MemberCount inside the array.
  for (size_t i = 1; i <= Player->MemberCount && i < Player->Members.size(); ++i)
    TeamManage->ClearTeamOf(Player->Members[i].Index);
  TeamManage->ClearTeamOf(0);
}

void KeepOnScreen(TPx_Form& form) {
  const int32_t w = ScreenWidth, h = ScreenHeight;
  // A form 163 wide at left 700 on an 800 wide screen moves to 637.
  if (form.Left + form.Width > w)
    form.Left = w - form.Width;
  else if (form.Left < 0)
    form.Left = 0;
  if (form.Top + form.Height > h)
    form.Top = h - form.Height;
  else if (form.Top < 0)
    form.Top = 0;
}

TPx_Button* ModuleButton(TPx_GrBasic& parent, const char* caption, int32_t left, int32_t top,
                         int32_t width, int32_t height, int32_t srcWidth, int32_t srcHeight,
                         std::function<void()> click) {
  auto* button = new TPx_Button(&parent);
  button->Setup("btn_module", left, top, width, height, true, 0, 0, srcWidth, srcHeight);
  button->SetMargins(10, 10, 10, 10);
  button->TextColor = ModuleCaptionWhite;
  // The caption is stored as code page 950 bytes, so CaptionCodePage must name Big5 for them to be
  // read rightly.
  button->SetCaption(cp950(caption));
  button->CaptionCodePage = TTextCodePage::Big5;
  // An empty click leaves the button's own OnLeftUp in place.
  if (click) button->OnLeftUp = std::move(click);
  return button;
}
