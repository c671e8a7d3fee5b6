/*
 * Builds the two combatant messages on a TBodyBuilder opened with their pair of message numbers,
 * both sharing AddRecord so that their record layouts stay in step.
 */
#include "tools/fight_message_writer.h"

#include "tools/body_builder.h"

namespace {
void AddRecord(TBodyBuilder& b, const FightCombatant& r, bool withMode) {
  // The mode leads the record, so leaving it out does not disturb the order of the other fields.
  if (withMode) b.U8(r.mode);
  b.U8(r.kind).I32(r.id).U16(r.npcIndex).I32(r.owner).U8(r.row).U8(r.column);
  b.U16(r.maxHp).U16(r.maxSp).U16(r.hp).U16(r.sp).U8(r.level).U8(r.element);
}
}  // namespace

FightCombatant CellCombatant(uint8_t mode, uint8_t kind, int32_t id, uint8_t row, uint8_t column,
                             uint16_t hp) {
  FightCombatant c;
  c.mode = mode;
  c.kind = kind;
  c.id = id;
  c.row = row;
  c.column = column;
  // The maximum stays 90 whatever hp is, so hp 45 seats a combatant at half health. The fields not
  // set here keep their defaults.
  c.maxHp = 90;
  c.hp = hp;
  c.level = 3;
  return c;
}

std::string FightStartMessage(uint8_t fieldType, uint8_t fightKind,
                              const std::vector<FightCombatant>& records) {
  TBodyBuilder b(11, 250);
  b.U8(fieldType).U8(fightKind);
  // No record count is written; the number of records shows only in the message's length.
  for (const FightCombatant& r : records) AddRecord(b, r, true);
  return b;
}

// The mode inside each record is ignored here in favour of the argument.
std::string FightJoinMessage(uint8_t mode, const std::vector<FightCombatant>& records) {
  TBodyBuilder b(11, 5);
  b.U8(mode);
  for (const FightCombatant& r : records) AddRecord(b, r, false);
  return b;
}
