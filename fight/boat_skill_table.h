#pragma once
// The ship skills (TFBoatSkill, global FBoatSkill, Data\Skill2.Dat): each ship skill's name,
// ammunition, range, cooldown, levels, target count, learning costs and the grade that follows
// it, looked up by ship-skill id.
#include <array>
#include <cstdint>
#include <string>

#include "items/record_file.h"

class TFBoatSkill : public TIdRecordTable {
 public:
  static constexpr size_t RecordSize = 76;
  static constexpr size_t Rows = 100;
  static constexpr size_t NameAt = 0, IdAt = 22, AmmunitionAt = 24, RangeAt = 29, CooldownAt = 32,
                          MaxLevelAt = 34, NextGradeAt = 35, TargetCountAt = 39, LearnCostAt = 40,
                          LevelUpCostAt = 41, TextAt = 45;
  static constexpr uint16_t NoAmmunition = 65535;
  // A grade chain is walked back from this depth at the most.
  static constexpr uint8_t DeepestGrade = 50;
  static const TTableFile File;
  using TRecord = std::array<uint8_t, RecordSize>;

  TFBoatSkill() : TIdRecordTable(File, IdAt) {}
  // A copy of the ship skill's record; the header's when the table lacks it.
  void GetRecord(uint16_t id, TRecord& record) const { CopyRecord(id, record.data()); }
  // Empty when the table lacks the ship skill.
  std::string GetName(uint16_t id) const { return NameOf(id, NameAt, 21); }
  // NoAmmunition when the table lacks the ship skill.
  uint16_t GetAmmunition(uint16_t id) const { return WordOf(id, AmmunitionAt, NoAmmunition); }
  // The bytes and the next grade answer 0 when the table lacks the ship skill.
  uint8_t GetMaxLevel(uint16_t id) const { return ByteOf(id, MaxLevelAt); }
  uint8_t GetCooldown(uint16_t id) const { return ByteOf(id, CooldownAt); }
  uint8_t GetRange(uint16_t id) const { return ByteOf(id, RangeAt); }
  uint8_t GetTargetCount(uint16_t id) const { return ByteOf(id, TargetCountAt); }
  uint8_t GetLearnCost(uint16_t id) const { return ByteOf(id, LearnCostAt); }
  uint8_t GetLevelUpCost(uint16_t id) const { return ByteOf(id, LevelUpCostAt); }
  uint16_t GetNextSkill(uint16_t id) const { return WordOf(id, NextGradeAt, 0); }
  // The first grade of the chain that leads to the ship skill: the record that names it as its
  // next grade, and so on back; a record that names itself ends the walk, and so does a depth
  // past DeepestGrade.
  uint16_t BaseGradeOf(uint16_t id, uint8_t depth) const;

 protected:
  void AfterRead(TRecords& records) override;
};

extern TFBoatSkill* FBoatSkill;
