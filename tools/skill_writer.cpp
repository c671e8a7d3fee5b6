/*
 * Builds skill, ship-skill and growth records by writing each value at a fixed byte offset of its
 * record. A file function gives the writer for a table, a row function starts a record with its
 * id, and the setters chain to fill in the rest. The record size given to the file writer and to
 * the row has to be the same, 86 for skills and 76 for ship skills.
 */
#include "tools/skill_writer.h"

namespace table_rows {
TRecordFileWriter SkillFile(uint32_t version) {
  TRecordFileWriter w(86);
  w.Header().U32(27, version);
  return w;
}

// The id is set here, so a row has one before any setter runs.
TSkillRow::TSkillRow(uint16_t id) : TRecordBuilder(86) {
  U16(22, id);
}
// The field runs from 0 to 20; Category follows at 21. Returning TSkillRow keeps the setters of
// this class within reach in a chain.
TSkillRow& TSkillRow::Name(const std::string& v) {
  Short(0, v, 21);
  return *this;
}
TSkillRow& TSkillRow::Category(uint8_t v) {
  U8(21, v);
  return *this;
}
TSkillRow& TSkillRow::SpCost(uint16_t v) {
  U16(24, v);
  return *this;
}
TSkillRow& TSkillRow::Element(uint8_t v) {
  U8(26, v);
  return *this;
}
TSkillRow& TSkillRow::TargetKind(uint8_t v) {
  U8(33, v);
  return *this;
}
TSkillRow& TSkillRow::TargetCount(uint8_t v) {
  U8(34, v);
  return *this;
}
// Both fields are written each time, so leaving out the second puts 0 there.
TSkillRow& TSkillRow::Needs(uint16_t first, uint16_t second) {
  U16(43, first);
  U16(48, second);
  return *this;
}
TSkillRow& TSkillRow::MaxLevel(uint8_t v) {
  U8(42, v);
  return *this;
}
TSkillRow& TSkillRow::UpgradeMark(uint8_t v) {
  U8(39, v);
  return *this;
}
TSkillRow& TSkillRow::LearnCost(uint8_t v) {
  U8(40, v);
  return *this;
}
TSkillRow& TSkillRow::LevelCost(uint8_t v) {
  U8(41, v);
  return *this;
}
// 55 + 31 = 86, so the text ends with the record.
TSkillRow& TSkillRow::Text(const std::string& v) {
  Short(55, v, 31);
  return *this;
}
// Returns a temporary, so a reference got by chaining on it lasts only to the end of the full
// expression.
TSkillRow Skill(uint16_t id) {
  return TSkillRow(id);
}

TRecordFileWriter BoatSkillFile() {
  return TRecordFileWriter(76);
}

// The layout differs from TSkillRow's even where names agree: MaxLevel is at 34 here and at 42
// there.
TBoatSkillRow::TBoatSkillRow(uint16_t id) : TRecordBuilder(76) {
  U16(22, id);
}
TBoatSkillRow& TBoatSkillRow::Name(const std::string& v) {
  Short(0, v, 21);
  return *this;
}
TBoatSkillRow& TBoatSkillRow::Ammunition(uint16_t v) {
  U16(24, v);
  return *this;
}
TBoatSkillRow& TBoatSkillRow::Range(uint8_t v) {
  U8(29, v);
  return *this;
}
TBoatSkillRow& TBoatSkillRow::Cooldown(uint8_t v) {
  U8(32, v);
  return *this;
}
TBoatSkillRow& TBoatSkillRow::MaxLevel(uint8_t v) {
  U8(34, v);
  return *this;
}
TBoatSkillRow& TBoatSkillRow::NextGrade(uint16_t v) {
  U16(35, v);
  return *this;
}
TBoatSkillRow& TBoatSkillRow::TargetCount(uint8_t v) {
  U8(39, v);
  return *this;
}
TBoatSkillRow& TBoatSkillRow::LearnCost(uint8_t v) {
  U8(40, v);
  return *this;
}
TBoatSkillRow& TBoatSkillRow::LevelUpCost(uint8_t v) {
  U8(41, v);
  return *this;
}
// 45 + 31 = 76, the end of the record.
TBoatSkillRow& TBoatSkillRow::Text(const std::string& v) {
  Short(45, v, 31);
  return *this;
}
TBoatSkillRow BoatSkill(uint16_t id) {
  return TBoatSkillRow(id);
}

// From 152 on the fields touch: 168 + 4 = 172, + 2 = 174, + 2 = 176, and the last double ends at
// 208. A wrong width would overwrite a neighbour.
TRecordBuilder Formula(const TFormulaValues& v) {
  TRecordBuilder r(235);
  r.F64(128, v.ExpExponent)
      .F64(152, v.HpPerLevel)
      .F64(160, v.HpAttribute)
      .U32(168, v.ExpAddend)
      .U16(172, v.HpBase)
      .U16(174, v.SpBase)
      .F64(176, v.HpExponent)
      .F64(184, v.SpExponent)
      .F64(192, v.SpPerLevel)
      .F64(200, v.SpAttribute);
  return r;
}

// The two bases are fitted to the other coefficients, so changing an exponent or a factor calls
// for new bases.
TFormulaValues PlausibleGrowth() {
  TFormulaValues v;
  v.ExpExponent = 2.8;
  v.ExpAddend = 20;
  v.HpExponent = 0.45;
  v.HpAttribute = 1.5;
  v.HpPerLevel = 8;
  // With these bases the sample's player (level 15, 10 points of each attribute) has the 600 HP
  // and 300 SP that the demo server's fight gives it.
  v.HpBase = 409;
  v.SpExponent = 0.35;
  v.SpAttribute = 1.2;
  v.SpPerLevel = 4;
  v.SpBase = 209;
  return v;
}
}  // namespace table_rows
