#include "core/world_requests.h"

#include "core/protocol.h"
#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_question_form.h"
#include "hud/input_bar.h"
#include "hud/option_form.h"
#include "hud/question.h"
#include "hud/team_form.h"
#include "hud/vu_question.h"
#include "ui/ask_team_menu.h"
#include "ui/invite_team_menu.h"
#include "world/characters/team_manage.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
std::string Head(uint8_t code, uint8_t subCode) {
  return {char(code), char(subCode)};
}

std::string I32(int32_t value) {
  return TFConnect::LongToStr4(value);
}

// What the chat bar sends: its line, the private partner first on channel 3,
// and on the game-master channel the editor's own text.
std::optional<std::string> Chat(uint8_t subCode) {
  if (!Px_InputBar) return std::nullopt;
  const TPx_InputBar& bar = *Px_InputBar;
  switch (subCode) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
      return Head(2, subCode) + bar.CurrentLine;
    case 3:
      return Head(2, 3) + I32(bar.PartnerId) + bar.CurrentLine;
    case 4:
      return Head(2, 4) + bar.Editor.Text;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> Party(uint8_t subCode) {
  const std::string head = Head(13, subCode);
  switch (subCode) {
    case 1:
    case 7:
      if (TeamManage) return head + I32(TeamManage->PartyId);
      break;
    case 3:
      if (Hx_AskTeamMenu && TeamManage)
        return head + char(Hx_AskTeamMenu->Answer) + I32(TeamManage->AskingId);
      break;
    case 4:
      if (Player) return head + I32(Player->LeaderId);
      break;
    case 5:
      if (Px_TeamForm) return head + I32(Px_TeamForm->SwitchedMemberId);
      break;
    case 6:
      if (Px_TeamForm) return head + I32(Px_TeamForm->MemberId);
      break;
    case 8:
      if (Hx_InviteTeamMenu)
        return head + char(Hx_InviteTeamMenu->Answer) + I32(Hx_InviteTeamMenu->InvitingId);
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> QuizAnswer(uint8_t subCode) {
  const std::string head = Head(16, subCode);
  switch (subCode) {
    case 1:
      if (Vu_Question) return head + I32(Vu_Question->Answer);
      break;
    case 33:
      if (QuizForm) return head + I32(QuizForm->Answer);
      break;
    case 34:
      if (Lv_day55QuestionForm) return head + I32(Lv_day55QuestionForm->Answer);
      break;
    case 35:
      if (Lv_day55hardQuestion) return head + I32(Lv_day55hardQuestion->Answer);
      break;
    case 36:
      if (Lv_Day55EasyForm) return head + I32(Lv_Day55EasyForm->Answer);
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Event requests hold the event engine until the server answers; staff
// characters send no event clicks.
std::optional<std::string> Event(uint8_t subCode) {
  if (!EventManage) return std::nullopt;
  TEventManage& e = *EventManage;
  std::optional<std::string> body;
  switch (subCode) {
    case 1:
    case 2:
    case 3:
      if (Player && IsStaffId(Player->Id)) return std::nullopt;
      body = Head(20, e.PendingKind) + TFConnect::WordToStr2(e.PendingValue);
      break;
    case 4:
      body = Head(20, e.ZoneKind) + TFConnect::WordToStr2(e.ZoneValue);
      break;
    case 6:
      body = Head(20, 6);
      break;
    case 9:
      return Head(20, 9) + char(e.Choice);
    default:
      return std::nullopt;
  }
  e.AwaitingReply = true;
  return body;
}

// Requests the server takes as the bare pair (15/5: a right click on the map
// while riding).
bool BarePair(uint8_t code, uint8_t subCode) {
  switch (code) {
    case 11:
      return subCode == 6 || subCode == 9 || subCode == 250;
    case 15:
      return subCode == 5 || subCode == 16;
    case 19:
      return subCode == 2;
    case 32:
      return subCode == 3;
    case 41:
      return subCode == 2;
    case 64:
      return subCode == 2;
    default:
      return false;
  }
}
}  // namespace

std::optional<std::string> WorldRequest(uint8_t code, uint8_t subCode) {
  if (BarePair(code, subCode)) return Head(code, subCode);
  switch (code) {
    case 2:
      return Chat(subCode);
    case 13:
      return Party(subCode);
    case 16:
      return QuizAnswer(subCode);
    case 20:
      return Event(subCode);
    case 33:
      if (Hx_OptionForm && (subCode == 1 || subCode == 2))
        return Head(33, subCode) +
               char(subCode == 1 ? Hx_OptionForm->ServerSwitch1 : Hx_OptionForm->ServerSwitch2);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}
