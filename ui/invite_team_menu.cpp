/*
 * Carries a party invitation from message 13/9 to its answer. Accepting, refusing or running out
 * of time each set Answer before sending request 13/8, because that request carries the value.
 */
#include "ui/invite_team_menu.h"

#include "core/body_reader.h"
#include "core/protocol.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/ask_team_menu.h"
#include "world/characters/hum_manage.h"

THx_InviteTeamMenu* Hx_InviteTeamMenu = nullptr;

THx_InviteTeamMenu::THx_InviteTeamMenu() {
  Name = "Hx_InviteTeamMenu";
}

void THx_InviteTeamMenu::ReceiveInvite(const std::string& data) {
  const int32_t id = TBodyReader::Message(data, 1).I32();
  if (!HumManage || !HumManage->OnMap(id)) return;
  InviterId = id;
  AskAsPlayer(
      *this, id, cp874("ข้ามีเกียรติอันนี้,เชิญท่านเข้าร่วมกลุ่มของข้าหรือ?"), [this] { AcceptInvite(); },
      [this] { RefuseInvite(); });
}

void THx_InviteTeamMenu::AcceptInvite() {
  // Without room nothing is hidden or sent: the question stays up and can still be refused or time
  // out.
  if (!PartyHasRoom()) return;
  Hide();
  Answer = 1;
  if (FConnect) FConnect->Send(13, 8);
}

void THx_InviteTeamMenu::RefuseInvite() {
  Hide();
  Answer = 2;
  if (FConnect) FConnect->Send(13, 8);
}

void THx_InviteTeamMenu::Show() {
  TPx_TalkMsgFormPlus::Show();
  // Taken anew at each Show, since Frame measures the waiting time from it.
  ShownAt = GetTickCount();
}

void THx_InviteTeamMenu::Frame(TPx_HInputDevice* Device) {
  TPx_TalkMsgFormPlus::Frame(Device);
  if (!TimedOut(*this, ShownAt)) return;
  Answer = 3;
  if (FConnect) FConnect->Send(13, 8);
}
