/*
 * Turns skill ids into lasting statuses and starts them on the status holders of a fighter's
 * place. StatusOfSkill searches one table by holder kind and skill, and the five start methods
 * follow the same path, one for each kind of holder. RevStatusList feeds them from a received list
 * after it has stopped what was running. Nothing is started without a fight field.
 */
#include "fight/status_messages.h"

#include "core/body_reader.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_manage.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"

namespace {
// Game skills From..To give Status on Holder.
struct TSkillStatus {
  // Part of the key, because one skill can act on several holders with different results: 14056
  // gives status 11 on Seal, Faint and Strong, but 152 on Special.
  THolderKind Holder;
  // Must not be 0, which StatusOfSkill returns when no row matches.
  uint16_t Status;
  // Both ends belong to the range, so 11015 to 11019 covers five skills; a single skill has the
  // same number twice.
  uint16_t From;
  uint16_t To;
};

constexpr THolderKind Seal = THolderKind::Seal;
constexpr THolderKind Vary = THolderKind::Vary;
constexpr THolderKind Faint = THolderKind::Faint;
constexpr THolderKind Special = THolderKind::Special;
constexpr THolderKind Strong = THolderKind::Strong;

// Within one holder the ranges do not overlap, so the order of rows does not affect the result; a
// new row should keep it so. Skill 0 has a row for every holder and therefore starts status 11
// instead of being dropped as unknown. The groups differ in small ways: Strong begins its range at
// 11016, so skill 11015 leaves that holder alone.
constexpr TSkillStatus SkillStatuses[] = {
    {Seal, 11, 0, 0},
    {Seal, 11, 10009, 10009},
    {Seal, 11, 10014, 10014},
    {Seal, 11, 11012, 11012},
    {Seal, 11, 11015, 11019},
    {Seal, 11, 11025, 11025},
    {Seal, 11, 11031, 11031},
    {Seal, 11, 14007, 14007},
    {Seal, 11, 14056, 14056},
    {Seal, 11, 20015, 20015},
    {Seal, 11, 20019, 20019},
    {Seal, 21, 10004, 10004},
    {Seal, 21, 20025, 20025},
    {Seal, 38, 10033, 10033},
    {Seal, 46, 11014, 11014},
    {Seal, 46, 11027, 11027},
    {Seal, 46, 20026, 20026},
    {Seal, 62, 11028, 11028},
    {Seal, 108, 13002, 13002},
    {Seal, 108, 13015, 13018},
    {Seal, 108, 20027, 20027},
    {Seal, 119, 13007, 13007},
    {Seal, 119, 13029, 13029},
    {Seal, 119, 20016, 20016},
    {Seal, 119, 20020, 20020},
    {Seal, 135, 14008, 14008},
    {Seal, 137, 14033, 14033},
    {Seal, 137, 14036, 14037},
    {Seal, 137, 14042, 14042},

    {Vary, 11, 0, 0},
    {Vary, 11, 10009, 10009},
    {Vary, 11, 10014, 10014},
    {Vary, 11, 11012, 11012},
    {Vary, 11, 11015, 11019},
    {Vary, 11, 11025, 11025},
    {Vary, 11, 11031, 11031},
    {Vary, 11, 20015, 20015},
    {Vary, 11, 20019, 20019},
    {Vary, 13, 20005, 20005},
    {Vary, 16, 10010, 10010},
    {Vary, 28, 10015, 10015},
    {Vary, 36, 10031, 10031},
    {Vary, 45, 10026, 10026},
    {Vary, 48, 11002, 11002},
    {Vary, 105, 12024, 12024},
    {Vary, 110, 13012, 13012},
    {Vary, 115, 13005, 13005},
    {Vary, 115, 13032, 13032},
    {Vary, 117, 13003, 13003},
    {Vary, 130, 13021, 13021},
    {Vary, 134, 13025, 13025},
    {Vary, 142, 14012, 14012},
    {Vary, 143, 14013, 14013},

    {Faint, 11, 0, 0},
    {Faint, 11, 11012, 11012},
    {Faint, 11, 11015, 11019},
    {Faint, 11, 11025, 11025},
    {Faint, 11, 11031, 11031},
    {Faint, 11, 14014, 14014},
    {Faint, 11, 14022, 14022},
    {Faint, 11, 14056, 14056},
    {Faint, 11, 20015, 20015},
    {Faint, 11, 20019, 20019},
    {Faint, 12, 20004, 20004},
    {Faint, 44, 10025, 10025},
    {Faint, 96, 12030, 12032},
    {Faint, 96, 21014, 21014},
    {Faint, 109, 13011, 13011},
    {Faint, 126, 13030, 13030},
    {Faint, 144, 14015, 14015},
    {Faint, 144, 20023, 20023},
    {Faint, 144, 21008, 21008},
    {Faint, 146, 14020, 14020},
    {Faint, 147, 14021, 14021},
    {Faint, 147, 20014, 20014},
    {Faint, 147, 20020, 20020},
    {Faint, 232, 14029, 14029},
    {Faint, 255, 10016, 10019},
    {Faint, 255, 21001, 21001},
    {Faint, 255, 21028, 21028},

    {Special, 11, 0, 0},
    {Special, 11, 20007, 20007},
    {Special, 14, 20008, 20008},
    {Special, 149, 20006, 20006},
    {Special, 152, 14056, 14056},

    {Strong, 11, 0, 0},
    {Strong, 11, 11012, 11012},
    {Strong, 11, 11016, 11019},
    {Strong, 11, 11025, 11025},
    {Strong, 11, 11031, 11031},
    {Strong, 11, 14056, 14056},
    {Strong, 11, 20015, 20015},
    {Strong, 11, 20019, 20019},
    {Strong, 66, 11032, 11032},
    {Strong, 72, 11024, 11024},
    {Strong, 106, 12025, 12025},
    {Strong, 129, 13020, 13020},
    {Strong, 178, 14040, 14040},
    {Strong, 179, 14053, 14053},
    {Strong, 180, 14046, 14046},
    {Strong, 182, 14044, 14044},
    {Strong, 228, 21026, 21026},
};

// Three single bytes (row, column, holder) and a two-byte skill; it must match the reads in
// RevStatusList.
constexpr size_t StatusEntrySize = 5;

// The place's holder of the kind; null outside the field's places.
template <typename T>
T* HolderOf(const std::array<std::unique_ptr<T>, FighterPlaces>& holders, int32_t place) {
  if (!FightField || place < 0 || place >= FighterPlaces) return nullptr;
  // The field keeps ownership, and the pointer can be null for a place without a holder, so
  // callers test it.
  return holders[size_t(place)].get();
}
}  // namespace

uint16_t StatusOfSkill(THolderKind holder, uint16_t skill) {
  // Skill 13016 on Seal falls in 13015 to 13018 and gives 108; on Faint no row fits and the answer
  // is 0.
  for (const TSkillStatus& s : SkillStatuses)
    if (s.Holder == holder && skill >= s.From && skill <= s.To) return s.Status;
  return 0;
}

void TFightManage::StartSealBySkill(int32_t place, uint16_t skill) {
  const uint16_t status = StatusOfSkill(THolderKind::Seal, skill);
  // The field is tested before its holder array is named in the next line, as the test inside
  // HolderOf would come too late for that. A skill without a row returns here and leaves the
  // holder's present status as it is. The four methods below keep the same order.
  if (!FightField || status == 0) return;
  if (TSeal* h = HolderOf(FightField->Seals, place)) h->Start(status);
}

void TFightManage::StartVaryBySkill(int32_t place, uint16_t skill) {
  const uint16_t status = StatusOfSkill(THolderKind::Vary, skill);
  if (!FightField || status == 0) return;
  if (TVary* h = HolderOf(FightField->Varies, place)) h->Start(status);
}

void TFightManage::StartFaintBySkill(int32_t place, uint16_t skill) {
  const uint16_t status = StatusOfSkill(THolderKind::Faint, skill);
  if (!FightField || status == 0) return;
  if (TFaint* h = HolderOf(FightField->Faints, place)) h->Start(status);
}

void TFightManage::StartSpecBySkill(int32_t place, uint16_t skill) {
  const uint16_t status = StatusOfSkill(THolderKind::Special, skill);
  if (!FightField || status == 0) return;
  if (TSpec* h = HolderOf(FightField->Specs, place)) h->Start(status);
}

void TFightManage::StartStrongBySkill(int32_t place, uint16_t skill) {
  const uint16_t status = StatusOfSkill(THolderKind::Strong, skill);
  if (!FightField || status == 0) return;
  if (TStrong* h = HolderOf(FightField->Strongs, place)) h->Start(status);
}

void TFightManage::RevStatusList(const std::string& data) {
  if (!FightField) return;
  // Stops first, because a stop after the loop would also hit the statuses just started. A list
  // without entries still does this much.
  FightField->StopAllSkills();
  // The body handed here starts after the code byte: the entries start at body offset 2.
  const size_t bodySize = data.size() + 1;
  // With 11 bytes of data the body size is 12, and (12 - 2) / 5 gives 2 entries. The test against
  // 2 keeps the unsigned subtraction from wrapping on empty data, and bytes short of a full entry
  // are left unread.
  const size_t entries = bodySize > 2 ? (bodySize - 2) / StatusEntrySize : 0;
  TBodyReader in = BodyAt(data, 2);
  // FightField is a global, so it is tested again each round and the loop ends if a call below
  // clears it.
  for (size_t i = 0; i < entries && FightField; ++i) {
    const uint8_t row = in.U8();
    const uint8_t column = in.U8();
    const uint8_t holder = in.U8();
    const uint16_t skill = in.U16();
    // The skips come after all five bytes are read, so a rejected entry does not shift the ones
    // behind it.
    if (holder < 1 || holder > 5) continue;
    const int32_t place = FightField->FighterAt(row, column);
    // Place 0 is a valid fighter; only a negative answer means that there is none to take the
    // status.
    if (place < 0) continue;
    switch (holder) {
      case 1:
        StartSealBySkill(place, skill);
        break;
      case 2:
        StartVaryBySkill(place, skill);
        break;
      case 3:
        StartFaintBySkill(place, skill);
        break;
      case 4:
        StartSpecBySkill(place, skill);
        break;
      // The range check above leaves just 5 for this branch.
      default:
        StartStrongBySkill(place, skill);
        break;
    }
  }
}
