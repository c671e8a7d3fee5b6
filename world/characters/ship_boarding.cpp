// Boarding a ship: the character takes the ship's figure, hull, skills and gauges from the ship's
// NPC record.
#include <cstddef>
#include <cstdint>

#include "fight/boat_skill_table.h"
#include "games/water_manage.h"
#include "hud/hot_key_form.h"
#include "world/characters/base_player.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr uint8_t ShipJewelMax = 250;
}  // namespace

// An id whose index comes back as 0 or past the end of Records leaves the character as it was,
// because these tests stand before the first write.
void TBasePlayer::SetShip(uint16_t npcId) {
  if (!FNpc) return;
  const uint16_t index = FNpc->IndexOfId(npcId);
  if (index == 0 || index >= FNpc->Records.size()) return;
  const TNpcRecord& record = FNpc->Records[index];
  const TNpcRecordBytes& b = record.Bytes;

  ShipStopped = 1;
  ShipNpcId = record.NpcId;
  ShipSpeedClass = b[39];
  ShipName = record.Name;
  TurnTime = 0;
  // A kind outside 1 to 6 becomes 1. The integer division pairs the kinds: 1 and 2 turn at 300, 3
  // and 4 at 600, 5 and 6 at 900.
  ShipKind = b[62] >= 1 && b[62] <= 6 ? b[62] : 1;
  // The heavier hulls turn more slowly.
  TurnInterval = 300u * ((ShipKind + 1u) / 2u);
  if (WaterManage) WaterManage->SetBoatPicture(0);
  ShipFigure = NpcRecordWord(b, 18);

  // Skills 1 to 3 stand at offsets 66, 68 and 70, the fourth apart at 85. Id 0 means no skill, and
  // the hot key loop skips it.
  for (size_t i = 1; i <= 4; ++i) {
    const uint16_t base = i <= 3 ? NpcRecordWord(b, 66 + 2 * (i - 1)) : NpcRecordWord(b, 85);
    ShipSkills[i].SkillId = FBoatSkill ? FBoatSkill->BaseGradeOf(base, 1) : 0;
    ShipSkills[i].Level = 1;
  }

  SailorMax = NpcRecordWord(b, 42);
  // The added 1 gives two zero words a maximum of 1.
  ArmorMax = uint16_t(NpcRecordWord(b, 50) + NpcRecordWord(b, 58) + 1);
  ArmsMax = NpcRecordWord(b, 46);
  JewelMax = ShipJewelMax;
  SailorNow = SailorShown = SailorMax;
  ArmorNow = ArmorShown = ArmorMax;
  ArmsNow = ArmsShown = ArmsMax;
  JewelNow = JewelShown = 0;

  if (!IsLocalPlayerId(Id) || !Px_HotKeyForm) return;
  for (uint8_t i = 1; i <= 4; ++i)
    if (ShipSkills[i].SkillId != 0) Px_HotKeyForm->SetSkillSlot(i, ShipSkills[i].SkillId, false);
}
