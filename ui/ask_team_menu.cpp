#include "ui/ask_team_menu.h"

#include <utility>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/drag_item.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/team_manage.h"
#include "world/player/player.h"

THx_AskTeamMenu* Hx_AskTeamMenu = nullptr;

namespace {
constexpr uint32_t AnswerWithinMs = 5000;
constexpr int32_t TimeOutNoticeMs = 1000;
constexpr uint8_t MaxMembers = 4;
}  // namespace

bool AskAsPlayer(TPx_TalkMsgFormPlus& dialog, int32_t id, const std::string& text, TPx_Event accept,
                 TPx_Event refuse) {
  const TPlayers* asking = HumManage ? HumManage->OnMap(id) : nullptr;
  if (!asking) return false;
  if (Px_DragItem && Px_DragItem->Visible) Px_DragItem->Reset();
  dialog.SetSpeaker(asking, false);
  dialog.Ask(text, false, std::move(accept), std::move(refuse), false);
  return true;
}

bool PartyHasRoom() {
  return Player && Player->MemberCount < MaxMembers;
}

bool TimedOut(TPx_TalkMsgFormPlus& dialog, uint32_t shownAt) {
  if (!dialog.Visible || GetTickCount() - shownAt < AnswerWithinMs) return false;
  dialog.Hide();
  if (Px_MsgPanel)
    Px_MsgPanel->ShowMessage(cp874("ท่านไม่ตอบกลับคำเชิญเข้าร่วมกลุ่มทหารเป็นเวลานานแล้ว,จึงถูกปิด"),
                             TimeOutNoticeMs, false, false);
  return true;
}

THx_AskTeamMenu::THx_AskTeamMenu() {
  Name = "Hx_AskTeamMenu";
  Setup("panel4", 250, 80, 300, 145, true, 0, 0, 50, 50);
}

void THx_AskTeamMenu::ReceiveRequest(const std::string& data) {
  const int32_t id = TBodyReader::Message(data, 1).I32();
  if (TeamManage) TeamManage->RequesterId = id;
  AskAsPlayer(
      *this, id, cp874("โปรดให้ข้าเข้าร่วมกลุ่มของท่านเถอะ!!"), [this] { AcceptRequest(); },
      [this] { RefuseRequest(); });
}

void THx_AskTeamMenu::AcceptRequest() {
  if (!PartyHasRoom()) return;
  Hide();
  Answer = 1;
  if (FConnect) FConnect->Send(13, 3);
}

void THx_AskTeamMenu::RefuseRequest() {
  Hide();
  Answer = 2;
  if (FConnect) FConnect->Send(13, 3);
}

void THx_AskTeamMenu::Show() {
  TPx_TalkMsgFormPlus::Show();
  ShownAt = GetTickCount();
}

void THx_AskTeamMenu::Frame(TPx_HInputDevice* Device) {
  TPx_TalkMsgFormPlus::Frame(Device);
  if (!TimedOut(*this, ShownAt)) return;
  Answer = 3;
  if (FConnect) FConnect->Send(13, 3);
}
