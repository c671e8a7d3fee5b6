// Arbitrary bytes as Skill.Dat, Skill2.Dat or Formula.Dat (the first byte picks the file), then
// the look-ups and formulas with values from the bytes: no crash, no read outside the file or
// the table, no undefined arithmetic on coefficients that are no numbers. The bytes are handed
// over in memory; the message boxes go to the headless recorder, emptied each time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fight/boat_skill_table.h"
#include "fight/calculator.h"
#include "fight/formula_table.h"
#include "fight/skill_table.h"
#include "platform/dialogs.h"
#include "world/characters/follow_npc.h"

namespace {
// Past the tables' room a file only repeats what the table tests pin.
constexpr size_t MaxFileBytes = 9000;

uint16_t Word(const std::string& b, size_t back) {
  if (b.size() < back + 2) return uint16_t(back * 7);
  return uint16_t(uint8_t(b[b.size() - back - 2]) | uint8_t(b[b.size() - back - 1]) << 8);
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void Read(uint8_t which, const std::string& bytes) {
  static TFSkill* skills = new TFSkill;
  static TFBoatSkill* ships = new TFBoatSkill;
  static TFormula* formula = new TFormula;
  const uint16_t a = Word(bytes, 0), b = Word(bytes, 2);
  switch (which) {
    case 0: {
      skills->ReadRecords(bytes);
      TFSkill::TRecord r{};
      skills->GetRecord(a, r);
      skills->GetName(a);
      Check(skills->IndexOf(a) <= skills->Records.RowCount);
      Check(skills->IndexOf(a) != 0 || skills->GetSpCost(a) == TFSkill::NoSpCost);
      skills->GetMaxLevel(b);
      break;
    }
    case 1: {
      ships->ReadRecords(bytes);
      TFBoatSkill::TRecord r{};
      ships->GetRecord(a, r);
      ships->GetName(b);
      Check(ships->IndexOf(a) <= ships->Records.RowCount);
      ships->BaseGradeOf(a, uint8_t(b));
      ships->GetNextSkill(b);
      break;
    }
    default: {
      formula->ReadRecord(bytes);
      FFormula = formula;
      const uint8_t level = uint8_t(a), stage = uint8_t(b % 4), klass = uint8_t(b >> 8) % 6;
      Check(TCalculator::MaxHP(level, b, stage, klass, int32_t(a) * 1000, -int32_t(b)) >= 0);
      TCalculator::MaxSP(level, b, stage, klass, -int32_t(a) * 1000, int32_t(b));
      Check(TCalculator::LevelFromExp(int32_t(a) << 12, uint8_t(b & 1 ? 0 : 2), 0) <= 200);
      static TFollowNpc& general = *new TFollowNpc;
      general.Level = level;
      general.Attributes[5] = a;
      general.Attributes[6] = b;
      general.Stat218 = uint32_t(-int32_t(a));
      general.CartKind = stage;
      const TCalculator calc;
      calc.HumanMaxHP(general);
      calc.HumanMaxSP(general);
      TCalculator::HumanTotalExp(general);
      FFormula = nullptr;
      break;
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1),
                          std::min(size - 1, MaxFileBytes));
  Read(uint8_t(data[0] % 3), bytes);
  DialogRecorder().Clear();
  return 0;
}
