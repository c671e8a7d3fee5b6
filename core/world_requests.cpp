/*
 * Turns a pair of code and sub-code into a request body by reading whatever the windows and
 * managers hold at that moment. WorldRequest tries BarePair first, then passes the code to a
 * helper for its family or builds the body in its own switch; an unknown pair or a null holder
 * gives no body. The holder therefore has to be filled before the call. Building can have effects:
 * most event requests raise AwaitingReply, one may halt the player, and a fight command draws
 * random bytes. The marker drawn for a move also bounds a byte of later fight commands.
 */
#include "core/world_requests.h"

#include <algorithm>

#include "core/protocol.h"
#include "core/settings.h"
#include "fight/fight_field.h"
#include "fight/fight_form1.h"
#include "fight/fight_manage.h"
#include "games/cart_form.h"
#include "games/cart_to_inn_form.h"
#include "games/me_extractor.h"
#include "games/tactics_form.h"
#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_question_form.h"
#include "hud/emotiom_form.h"
#include "hud/gm_form.h"
#include "hud/hot_key_form.h"
#include "hud/input_bar.h"
#include "hud/officer_view.h"
#include "hud/option_form.h"
#include "hud/question.h"
#include "hud/ship_skill_tree_form.h"
#include "hud/skill_form.h"
#include "hud/skill_tree_form.h"
#include "hud/system_form.h"
#include "hud/team_form.h"
#include "hud/vu_question.h"
#include "items/thing_manage.h"
#include "platform/random.h"
#include "social/icq_list.h"
#include "ui/ask_team_menu.h"
#include "ui/invite_team_menu.h"
#include "ui/riding_menu.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/team_manage.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
// Written by WalkMarkerByte and read by FightCommandMarkByte as the exclusive upper bound of its
// draw, so the order of those two calls decides the range of the fight byte.
uint8_t LastWalkMarker = 0;

// I32 gives four bytes, U16 two and a char one. The bodies carry no field names, so changing the
// width of one field shifts every field behind it.
std::string I32(int32_t value) {
  return TFConnect::LongToStr4(value);
}
std::string U16(uint16_t value) {
  return TFConnect::WordToStr2(value);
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
      // The line has no length in front of it: it runs to the end of the body, so nothing can be
      // added after it.
      return MessageHead(2, subCode) + bar.CurrentLine;
    case 3:
      return MessageHead(2, 3) + I32(bar.PartnerId) + bar.CurrentLine;
    case 4:
      return MessageHead(2, 4) + bar.Editor.Text;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> Party(uint8_t subCode) {
  // The head is built before any holder is checked. A null holder breaks out of the switch to the
  // shared nullopt below, so a head without its fields is never returned.
  const std::string head = MessageHead(13, subCode);
  switch (subCode) {
    case 1:
    case 7:
      if (TeamManage) return head + I32(TeamManage->TargetId);
      break;
    case 3:
      // Two holders are needed here, as the menu has the answer and TeamManage the id of the one
      // who asked. For sub-code 8 the invite menu holds both.
      if (Hx_AskTeamMenu && TeamManage)
        return head + char(Hx_AskTeamMenu->Answer) + I32(TeamManage->RequesterId);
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
        return head + char(Hx_InviteTeamMenu->Answer) + I32(Hx_InviteTeamMenu->InviterId);
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> Fight(uint8_t subCode) {
  const std::string head = MessageHead(11, subCode);
  // Sub-codes 0 and 1 depend on FightForm1 alone and work without FightManage. Sub-codes 6, 9 and
  // 250 do not get this far, because BarePair answers them first.
  if (subCode <= 1) {
    if (FightForm1) return head + char(FightForm1->Command);
    return std::nullopt;
  }
  if (!FightManage) return std::nullopt;
  const TFightManage& f = *FightManage;
  switch (subCode) {
    case 2:
      return head + char(f.RequestKind) + I32(f.RequestTarget) + U16(f.RequestExtra);
    case 3:
      return head + I32(f.RequestTarget) + U16(f.RequestExtra);
    // Here RequestExtra leaves as its low byte alone, while 2 and 3 send it as two bytes: a value
    // of 300 would go out as 44.
    case 8:
      return head + char(f.RequestKind) + I32(f.RequestTarget) + char(uint8_t(f.RequestExtra));
    case 10:
      return head + char(f.RequestKind) + I32(f.RequestTarget);
    default:
      return std::nullopt;
  }
}

// A command of the acting fighter at the target: a skill (1) or an item (2).
std::optional<std::string> FightCommand(uint8_t subCode) {
  if (!FightField || (subCode != 1 && subCode != 2)) return std::nullopt;
  const TFightField& f = *FightField;
  // Eight bytes follow the head: two for the acting cell, two for the target cell, two for the
  // skill or item number, then the mark byte and a random byte.
  std::string body = MessageHead(50, subCode);
  body += char(f.ActingCell[0]);
  body += char(f.ActingCell[1]);
  body += char(f.TargetCell[0]);
  body += char(f.TargetCell[1]);
  body += U16(subCode == 1 ? f.ActingSkill : f.ActingItem);
  body += char(FightCommandMarkByte());
  body += char(uint8_t(Random(256)));
  return body;
}

int32_t FollowerIdOfSlot(uint8_t slot) {
  // Player must exist, which the caller checks. A slot out of range or empty gives 0, so the
  // request is still sent, with id 0, instead of being dropped.
  if (slot >= Player->Followers.size() || !Player->Followers[slot]) return 0;
  return Player->Followers[slot]->Id;
}

// Generals (the team window's selection), carts and the refuse-items switch.
std::optional<std::string> Generals(uint8_t subCode) {
  const std::string head = MessageHead(15, subCode);
  switch (subCode) {
    case 2:
      if (Px_TeamForm) return head + char(Px_TeamForm->SelectedSlot);
      break;
    case 4:
      if (Hx_RidingMenu && Player) return head + I32(FollowerIdOfSlot(Hx_RidingMenu->RideSlot));
      break;
    case 6:
      if (Px_TeamForm) return head + char(Px_TeamForm->SelectedSlot) + Px_TeamForm->NewName;
      break;
    // 10 and 11 send the same single slot and differ in the sub-code alone; 12 adds the second
    // slot. 13 to 15 repeat this pattern with Lv_CartToInnForm.
    case 10:
    case 11:
      if (Lv_CartForm) return head + char(Lv_CartForm->Slot);
      break;
    case 12:
      if (Lv_CartForm) return head + char(Lv_CartForm->Slot) + char(Lv_CartForm->Slot2);
      break;
    case 13:
    case 14:
      if (Lv_CartToInnForm) return head + char(Lv_CartToInnForm->Slot);
      break;
    case 15:
      if (Lv_CartToInnForm)
        return head + char(Lv_CartToInnForm->Slot) + char(Lv_CartToInnForm->Slot2);
      break;
    // The name must stay the last field, since no length tells where it ends; the item slot and
    // the general's slot take one byte each before it.
    case 17:
      if (ThingManage && Px_TeamForm)
        return head + char(ThingManage->UseSlot) + char(Px_TeamForm->SelectedSlot) +
               Px_TeamForm->NewName;
      break;
    case 18:
      if (Px_SystemForm) return head + char(Px_SystemForm->RefuseItems ? 1 : 0);
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> SkillBytes(uint8_t subCode) {
  // Prepared already holds the laid-out bytes, so the form has to fill it before the request is
  // asked for. Only the head is added here, and the content is not checked.
  const std::string head = MessageHead(28, subCode);
  if ((subCode == 1 || subCode == 2) && Px_SkillForm) return head + Px_SkillForm->Prepared;
  if (subCode == 5 && Px_SkillTreeForm) return head + Px_SkillTreeForm->Prepared;
  if (subCode == 6 && ShipSkillTreeForm) return head + ShipSkillTreeForm->Prepared;
  return std::nullopt;
}

std::optional<std::string> ObjectChoice(uint8_t subCode) {
  const std::string head = MessageHead(41, subCode);
  // The index is cut to one byte: 256 would go out as 0.
  if (subCode == 1 && HumManage) return head + char(uint8_t(HumManage->ClickIndex));
  if (subCode == 3 && Tq_TacticsForm) return head + char(Tq_TacticsForm->Choice);
  if (subCode == 4 && Tq_MEExtractor) return head + char(Tq_MEExtractor->Choice);
  return std::nullopt;
}

std::optional<std::string> QuizAnswer(uint8_t subCode) {
  const std::string head = MessageHead(16, subCode);
  switch (subCode) {
    case 1:
      if (Vu_Question) return head + I32(Vu_Question->Answer);
      break;
    case 2:
    case 3:
    case 4:
      // Sub-codes 2, 3 and 4 read Values[0], Values[1] and Values[2], so the form has to keep at
      // least three values.
      if (Vu_GMForm) return head + I32(Vu_GMForm->Values[size_t(subCode - 2)]);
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

// The event maps whose zones stop the player on its cell before the click
// is reported: 49401-49404, 49411-49414, ... 49441-49444.
bool IsHaltingZoneScene(uint16_t scene) {
  if (scene < 49401 || scene > 49444) return false;
  // 49413 lies 12 above the start, and 12 % 10 is 2, so it halts; 49405 gives 4 and does not. The
  // range test must come first, because the remainder alone would also accept scenes outside the
  // five rows.
  const int32_t inRow = (scene - 49401) % 10;
  return inRow <= 3;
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
      // Staff leave before AwaitingReply is raised, so the engine is not held for a request that
      // was not built.
      if (Player && IsStaffId(Player->Id)) return std::nullopt;
      // The sub-code sent is PendingKind and not the argument, so 1, 2 and 3 all give the same
      // body; PendingKind and PendingValue must be set beforehand.
      body = MessageHead(20, e.PendingKind) + TFConnect::WordToStr2(e.PendingValue);
      break;
    case 4:
      // Without a Player the halt is skipped, but the zone is still reported.
      if (Player && IsHaltingZoneScene(Player->MapNo)) Player->HaltOrStep(3);
      body = MessageHead(20, e.ZoneKind) + TFConnect::WordToStr2(e.ZoneValue);
      break;
    case 6:
      body = MessageHead(20, 6);
      break;
    case 9:
      // Returns at once and so leaves AwaitingReply as it was, unlike the other accepted
      // sub-codes.
      return MessageHead(20, 9) + char(e.Choice);
    default:
      return std::nullopt;
  }
  // Raised as soon as a body exists, before it is sent. The caller has to send what it receives,
  // for nothing in this function lowers the flag again.
  e.AwaitingReply = true;
  return body;
}

// Requests the server takes as the bare pair (15/5: a right click on the map
// while riding).
bool BarePair(uint8_t code, uint8_t subCode) {
  // A pair listed here wins over the switch in WorldRequest and needs no holder: 19/2 leaves as
  // its head alone, while 19/1 goes on to the switch and adds a general's id.
  switch (code) {
    case 11:
      return subCode == 6 || subCode == 9 || subCode == 250;
    case 15:
      return subCode == 5 || subCode == 16;
    case 19:
      return subCode == 2;
    case 32:
      return subCode == 3;
    case 39:
      // A production, a building work or feather making stops.
      return subCode == 50 || subCode == 51 || subCode == 54;
    case 41:
      return subCode == 2;
    case 64:
      return subCode == 2;
    default:
      return false;
  }
}
}  // namespace

// An empty optional means there is nothing to send. A body of just the head is a real request, so
// test the optional and not the length.
std::optional<std::string> WorldRequest(uint8_t code, uint8_t subCode) {
  if (BarePair(code, subCode)) return MessageHead(code, subCode);
  switch (code) {
    case 2:
      return Chat(subCode);
    case 13:
      return Party(subCode);
    case 16:
      return QuizAnswer(subCode);
    case 5:
      // Each element of Posts becomes one byte, in order, so the number of posts sets the length
      // of the body.
      if (subCode == 6 && Ym_OfficerView)
        return MessageHead(5, 6) +
               std::string(Ym_OfficerView->Posts.begin(), Ym_OfficerView->Posts.end());
      if (subCode == 7 && Vu_ICQList) return MessageHead(5, 7) + char(Vu_ICQList->Presence);
      return std::nullopt;
    case 8:
      // The player's change record, filled by the caller just before.
      if (subCode == 1 && Player) {
        const TPlayer::TPendingRequest& r = Player->PendingRequest;
        return MessageHead(8, 1) + U16(r.Word) + char(r.Kind) + I32(r.Value) + char(r.Flag);
      }
      return std::nullopt;
    case 11:
      return Fight(subCode);
    case 15:
      return Generals(subCode);
    case 18:
      if (subCode == 1 && Px_TeamForm)
        return MessageHead(18, 1) + I32(Px_TeamForm->SelectedGeneralId) + Px_TeamForm->NewName;
      return std::nullopt;
    case 19:
      if (subCode == 1 && Px_TeamForm)
        return MessageHead(19, 1) + I32(Px_TeamForm->SelectedGeneralId);
      return std::nullopt;
    case 20:
      return Event(subCode);
    case 25:
      // The answer to the server's check question.
      if (subCode == 41 && Player) return MessageHead(25, 41) + char(Player->CheckByte);
      return std::nullopt;
    case 28:
      return SkillBytes(subCode);
    case 32:
      if (subCode == 1 && Px_EmotiomForm)
        return MessageHead(32, 1) + char(Px_EmotiomForm->ChosenEmote);
      return std::nullopt;
    case 40:
      if (subCode == 1 && Px_HotKeyForm) return MessageHead(40, 1) + Px_HotKeyForm->Prepared;
      return std::nullopt;
    case 64:
      // A ship skill fired at the water-war target.
      if (subCode == 1 && Player) {
        const TPlayer::TShipSkillShot& s = Player->ShipSkillShot;
        return MessageHead(64, 1) + char(s.TargetKind) + I32(s.Target) + U16(s.SkillId);
      }
      return std::nullopt;
    case 41:
      return ObjectChoice(subCode);
    case 45:
      // The answer to the wedding vow: the proposer asked and 2 yes or 1 no.
      if (subCode == 3 && Player)
        return MessageHead(45, 3) + I32(Player->ProposerId) + char(Player->VowAnswer);
      return std::nullopt;
    case 50:
      return FightCommand(subCode);
    case 33:
      // Other sub-codes are turned away here, so the choice below only has to tell 1 from 2.
      if (Hx_OptionForm && (subCode == 1 || subCode == 2))
        return MessageHead(33, subCode) +
               char(subCode == 1 ? Hx_OptionForm->ServerSwitch1 : Hx_OptionForm->ServerSwitch2);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::vector<std::string> EventNpcReports() {
  std::vector<std::string> bodies;
  if (!EventManage) return bodies;
  const auto& npcs = EventManage->MapNpcs;
  // Entry 0 is skipped and the loop stops at the smaller of the two limits. A RoleCount of 5 with
  // four entries runs from 1 to 3; an empty list gives -1 and no pass at all.
  const int32_t last = std::min<int32_t>(EventManage->RoleCount, int32_t(npcs.size()) - 1);
  for (int32_t k = 1; k <= last; ++k) {
    const TEventManage::TMapNpc& npc = npcs[size_t(k)];
    // Integer division lets ids 20000 to 20999 through. The body carries the list index k, not the
    // id. Its closing zero is built as a one-character string, because appending the literal "\0"
    // would add nothing.
    if (npc.Id / 1000 == 20 && npc.Flag == 1)
      bodies.push_back(MessageHead(22, 1) + U16(uint16_t(k)) + std::string(1, '\0'));
  }
  return bodies;
}

uint8_t WalkCheckByte(int32_t id, uint8_t level) {
  const uint32_t u = uint32_t(id);
  // Shifts bind tighter than the exclusive or, and the cast keeps the low byte, so each shift
  // brings one byte of the id down. Id 0x01020304 gives 4 ^ 3 ^ 2 ^ 1 = 4, level 10 makes it 14,
  // and the key is joined last.
  return uint8_t(u ^ u >> 8 ^ u >> 16 ^ u >> 24 ^ level ^ ClientSettings.WalkCheckKey);
}

uint8_t WalkMarkerByte() {
  // The result is 0 to 127, or 128 to 255 with the setting at 1. Each call replaces the kept
  // marker, so an extra call would change the bound of the fight commands that follow.
  LastWalkMarker = uint8_t(Random(128) + (ClientSettings.WalkMarkerRange == 1 ? 128 : 0));
  return LastWalkMarker;
}

uint8_t FightCommandMarkByte() {
  // A last marker of 200 gives 0 to 199. The marker is read and not used up, so several commands
  // after one move share the same bound.
  return uint8_t(Random(LastWalkMarker));
}
