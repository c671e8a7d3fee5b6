// The social requests: the presence shown to friends, parties (invited,
// answered, left, led, switched, removed) and the answer to a wedding vow.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "hud/team_form.h"
#include "social/icq_list.h"
#include "social/send_mail_form.h"
#include "ui/ask_team_menu.h"
#include "ui/invite_team_menu.h"
#include "world/characters/team_manage.h"
#include "world/player/player.h"

namespace {
std::optional<std::string> Presence(uint8_t) {
  if (!Vu_ICQList) return std::nullopt;
  return MessageHead(5, 7) + char(Vu_ICQList->MyState);
}

// One builder serves seven sub-codes, each reading its own source object. When that object is
// missing, the case breaks out to the shared nullopt at the end and the prepared head is dropped.
std::optional<std::string> Party(uint8_t subCode) {
  const std::string head = MessageHead(13, subCode);
  const auto id = [](int32_t value) { return TFConnect::LongToStr4(uint32_t(value)); };
  switch (subCode) {
    case 1:
    case 7:
      if (TeamManage) return head + id(TeamManage->TargetId);
      break;
    case 3:
      // Both objects are needed, the answer from the menu and the requester from the manager. The
      // answer goes before the id here and in 13/8, the reverse of the order in 14/3.
      if (Hx_AskTeamMenu && TeamManage)
        return head + char(Hx_AskTeamMenu->Answer) + id(TeamManage->RequesterId);
      break;
    case 4:
      if (Player) return head + id(Player->LeaderId);
      break;
    case 5:
      // 13/5 and 13/6 read different fields of the same window, so choosing a member for one does
      // not set the id for the other.
      if (Px_TeamForm) return head + id(Px_TeamForm->SwitchedMemberId);
      break;
    case 6:
      if (Px_TeamForm) return head + id(Px_TeamForm->MemberId);
      break;
    case 8:
      if (Hx_InviteTeamMenu)
        return head + char(Hx_InviteTeamMenu->Answer) + id(Hx_InviteTeamMenu->InviterId);
      break;
    default:
      break;
  }
  return std::nullopt;
}

// The answer to the wedding vow: the proposer asked and 2 yes or 1 no.
std::optional<std::string> VowAnswer(uint8_t) {
  if (!Player) return std::nullopt;
  return MessageHead(45, 3) + TFConnect::LongToStr4(uint32_t(Player->ProposerId)) +
         char(Player->VowAnswer);
}

// Friends and mail: the composer's mail, the close friend invited, the invitation's answer, the
// friend whose removal was confirmed.
std::optional<std::string> Friends(uint8_t subCode) {
  const std::string head = MessageHead(14, subCode);
  const auto id = [](int32_t value) { return TFConnect::LongToStr4(uint32_t(value)); };
  switch (subCode) {
    case 1:
      // The army mail to one player, 39/4, reads the same window, so the recipient and text must
      // belong to the mail being sent now.
      if (Px_SendMailForm)
        return head + id(int32_t(Px_SendMailForm->RecipientId)) + Px_SendMailForm->Text.Text;
      break;
    case 2:
      // InviteId serves both the invitation sent and the answer in 14/3, so whichever use wrote it
      // last decides the id in either body.
      if (Vu_ICQList) return head + id(int32_t(Vu_ICQList->InviteId));
      break;
    case 3:
      if (Vu_ICQList)
        return head + id(int32_t(Vu_ICQList->InviteId)) + char(Vu_ICQList->InviteAnswer);
      break;
    case 4:
      if (Vu_ICQList) return head + id(int32_t(Vu_ICQList->DeleteId));
      break;
    default:
      break;
  }
  return std::nullopt;
}

// A new party or friend request needs a row here and a case in its builder; with the row alone,
// the default case yields nullopt. The rows are not sorted by code, as 45/3 stands before 14/1, so
// a search must not rely on their order.
constexpr std::array SocialRows{
    TRequestRow{5, 7, Presence}, TRequestRow{13, 1, Party},   TRequestRow{13, 3, Party},
    TRequestRow{13, 4, Party},   TRequestRow{13, 5, Party},   TRequestRow{13, 6, Party},
    TRequestRow{13, 7, Party},   TRequestRow{13, 8, Party},   TRequestRow{45, 3, VowAnswer},
    TRequestRow{14, 1, Friends}, TRequestRow{14, 2, Friends}, TRequestRow{14, 3, Friends},
    TRequestRow{14, 4, Friends},
};
}  // namespace

TRequestRows SocialRequests() {
  return SocialRows;
}
