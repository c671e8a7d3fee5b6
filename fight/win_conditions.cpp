/*
 * Builds and shows the text of the running fight's win and lose conditions. ShowConditions starts
 * from the two fixed lines and, for a nonzero fight kind, has LoadConditions copy the event's two
 * lists before BuildText appends their lines. BuildText takes the entries from the copies but the
 * counts from the event itself, so it needs LoadConditions to have run for the same fight.
 */
#include "fight/win_conditions.h"

#include <algorithm>

#include "fight/fight_field.h"
#include "fight/lv_talk_msg_form_plus.h"
#include "platform/codepage.h"
#include "world/events/event_manage.h"
#include "world/npc_table.h"

TLv_WinLoseCondition* Lv_WinLoseCondition = nullptr;

namespace {
constexpr char CR = '\r';
// An event's lists hold at most 30 conditions, whatever count a damaged pack gives.
constexpr uint8_t MaxConditions = 30;
constexpr int32_t HeadingBlanks = 21;
}  // namespace

const TFightEvent* TLv_WinLoseCondition::EventList(uint8_t side) {
  if (!FightField || !EventManage) return nullptr;
  const uint16_t kind = FightField->FightKind;
  // The kind indexes Fights directly, so a kind equal to the size is already out of range; kind 0
  // stands for a fight without an event.
  if (kind == 0 || kind >= EventManage->Fights.size()) return nullptr;
  const TFight* fight = EventManage->Fights[kind].get();
  if (!fight || side >= fight->FightEvents.size()) return nullptr;
  return fight->FightEvents[side].get();
}

// The clamp keeps every index inside the 31-entry arrays: a count of 200 gives 30. A null list
// counts as 0, so callers loop without testing it.
uint8_t TLv_WinLoseCondition::CountOf(const TFightEvent* list) {
  return list ? std::min(list->WinCount, MaxConditions) : 0;
}

void TLv_WinLoseCondition::LoadConditions() {
  const auto copy = [](const TFightEvent* list, std::array<TCondition, 31>& into, bool npc) {
    for (uint8_t i = 1; i <= CountOf(list); ++i) {
      const TWinCondition* c = list->WinConditions[i].get();
      if (!c) continue;
      into[i].Kind = c->B1;
      into[i].Value = uint8_t(c->L1);
      if (npc) into[i].NpcId = c->W1;
    }
  };
  copy(EventList(WinSide), WinConditions, false);
  copy(EventList(LoseSide), LoseConditions, true);
}

std::string TLv_WinLoseCondition::BuildText(uint8_t side, const std::string& text) const {
  std::string result = text;
  const auto& list = side == WinSide ? WinConditions : LoseConditions;
  // Any side other than 1 or 2 gets count 0, so its text comes back unchanged.
  const uint8_t count = side == WinSide || side == LoseSide ? CountOf(EventList(side)) : 0;
  for (uint8_t i = 1; i <= count; ++i) {
    const TCondition& c = list[i];
    if (side == WinSide && c.Kind == RoundsWon) {
      result += CR + cp874("การต่อสู้ต่อเนื่อง") + std::to_string(c.Value) + " " + cp874("รอบ");
    } else if (side == LoseSide && c.Kind == RoundsLost) {
      result += CR + cp874("การต่อสู้เกิน") + std::to_string(c.Value) + " " + cp874("รอบ");
    } else if (side == LoseSide && c.Kind == GeneralLost && FNpc) {
      const uint16_t record = FNpc->IndexOfId(c.NpcId);
      // Index 0 means no NPC record, so the condition gets no line instead of one without a name.
      if (record == 0) continue;
      result += CR + cp874("ขุนพลหัวหน้ากลุ่ม") + " " + FNpc->RecordName(record) + " " +
                cp874("ตายหรือออกไปจากการต่อสู้");
    }
  }
  return result;
}

void TLv_WinLoseCondition::ShowConditions() {
  if (!FightField) return;
  std::string win =
      cp874("เงื่อนไขชนะ:") + std::string(HeadingBlanks, ' ') + CR + cp874("ฝ่ายศัตรูตายหมดแล้ว");
  std::string lose = std::string(2, CR) + cp874("เงื่อนไขแพ้:") + CR + cp874("ฝ่ายเราตายหมดแล้ว");
  if (FightField->FightKind != 0) {
    LoadConditions();
    win = BuildText(WinSide, win);
    lose = BuildText(LoseSide, lose);
  }
  if (Lv_TalkMsgFormPlus) Lv_TalkMsgFormPlus->ShowMessage(win + lose, ShownMs, true);
}
