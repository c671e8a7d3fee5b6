#pragma once
// Data\Skill.Dat, Data\Skill2.Dat and Data\Formula.Dat made at test time: the skills (86-byte
// records, the header's u32 at offset 27 the version), the ship skills (76-byte records) and the
// one record of growth coefficients (235 bytes). The fields are written plain, as the client
// reads them.
#include <cstdint>
#include <string>

#include "tools/record_file_writer.h"

namespace table_rows {
TRecordFileWriter SkillFile(uint32_t version = 2);
// A skill record, its fields set by name.
class TSkillRow : public TRecordBuilder {
 public:
  explicit TSkillRow(uint16_t id);
  TSkillRow& Name(const std::string& v);
  TSkillRow& Category(uint8_t v);
  TSkillRow& SpCost(uint16_t v);
  TSkillRow& Element(uint8_t v);
  TSkillRow& TargetKind(uint8_t v);
  TSkillRow& TargetCount(uint8_t v);
  // The skills to learn before it.
  TSkillRow& Needs(uint16_t first, uint16_t second = 0);
  TSkillRow& MaxLevel(uint8_t v);
  TSkillRow& UpgradeMark(uint8_t v);
  // The points of learning the skill and of each further level.
  TSkillRow& LearnCost(uint8_t v);
  TSkillRow& LevelCost(uint8_t v);
  TSkillRow& Text(const std::string& v);
};
TSkillRow Skill(uint16_t id);

TRecordFileWriter BoatSkillFile();
// A ship-skill record, its fields set by name.
class TBoatSkillRow : public TRecordBuilder {
 public:
  explicit TBoatSkillRow(uint16_t id);
  TBoatSkillRow& Name(const std::string& v);
  TBoatSkillRow& Ammunition(uint16_t v);
  TBoatSkillRow& Range(uint8_t v);
  TBoatSkillRow& Cooldown(uint8_t v);
  TBoatSkillRow& MaxLevel(uint8_t v);
  TBoatSkillRow& NextGrade(uint16_t v);
  TBoatSkillRow& TargetCount(uint8_t v);
  TBoatSkillRow& LearnCost(uint8_t v);
  TBoatSkillRow& LevelUpCost(uint8_t v);
  TBoatSkillRow& Text(const std::string& v);
};
TBoatSkillRow BoatSkill(uint16_t id);

// The coefficients the client reads; the bytes it does not read are zero.
struct TFormulaValues {
  double ExpExponent = 0;  // growth kind 0
  double HpPerLevel = 0;
  double HpAttribute = 0;
  uint32_t ExpAddend = 0;
  uint16_t HpBase = 0;  // rebirth stage 0
  uint16_t SpBase = 0;
  double HpExponent = 0;
  double SpExponent = 0;
  double SpPerLevel = 0;
  double SpAttribute = 0;
};
TRecordBuilder Formula(const TFormulaValues& v);
// Coefficients of a game whose characters grow at a plausible pace.
TFormulaValues PlausibleGrowth();
}  // namespace table_rows
