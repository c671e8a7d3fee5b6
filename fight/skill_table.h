#pragma once
// The skills (TFSkill, global FSkill, Data\Skill.Dat): each skill's name, category, SP cost,
// element, target kind and maximum level, looked up by skill id.
#include <array>
#include <cstdint>
#include <string>

#include "items/record_file.h"

class TFSkill : public TIdRecordTable {
 public:
  static constexpr size_t RecordSize = 86;
  static constexpr size_t Rows = 3000;
  static constexpr uint32_t Version = 2;
  static constexpr size_t NameAt = 0, CategoryAt = 21, IdAt = 22, SpCostAt = 24, ElementAt = 26,
                          VersionAt = 27, TargetKindAt = 33, TargetCountAt = 34, UpgradeMarkAt = 39,
                          LearnCostAt = 40, LevelCostAt = 41, MaxLevelAt = 42, Need1At = 43,
                          Need2At = 48, TextAt = 55;
  // The upgrade mark of a skill the skill window cannot raise.
  static constexpr uint8_t NotRaisedHere = 245;
  static constexpr uint16_t NoSpCost = 65535;
  static const TTableFile File;
  using TRecord = std::array<uint8_t, RecordSize>;

  TFSkill() : TIdRecordTable(File, IdAt) {}
  // A copy of the skill's record; the header's when the table lacks it.
  void GetRecord(uint16_t id, TRecord& record) const { CopyRecord(id, record.data()); }
  // Empty when the table lacks the skill.
  std::string GetName(uint16_t id) const { return NameOf(id, NameAt, 21); }
  // NoSpCost when the table lacks the skill.
  uint16_t GetSpCost(uint16_t id) const { return WordOf(id, SpCostAt, NoSpCost); }
  // The bytes below answer 0 when the table lacks the skill.
  uint8_t GetCategory(uint16_t id) const { return ByteOf(id, CategoryAt); }
  uint8_t GetElement(uint16_t id) const { return ByteOf(id, ElementAt); }
  uint8_t GetTargetKind(uint16_t id) const { return ByteOf(id, TargetKindAt); }
  uint8_t GetMaxLevel(uint16_t id) const { return ByteOf(id, MaxLevelAt); }
  uint8_t GetUpgradeMark(uint16_t id) const { return ByteOf(id, UpgradeMarkAt); }
  // How many the skill reaches: 1 one, 2..7 several, 8 all.
  uint8_t GetTargetCount(uint16_t id) const { return ByteOf(id, TargetCountAt); }
  // The skills to learn before it, 0 for none.
  uint16_t GetNeed1(uint16_t id) const { return WordOf(id, Need1At, 0); }
  uint16_t GetNeed2(uint16_t id) const { return WordOf(id, Need2At, 0); }
  // The points that learning the skill costs, and each further level.
  uint8_t GetLearnCost(uint16_t id) const { return ByteOf(id, LearnCostAt); }
  uint8_t GetLevelCost(uint16_t id) const { return ByteOf(id, LevelCostAt); }
  // Empty when the table lacks the skill.
  std::string GetText(uint16_t id) const { return NameOf(id, TextAt, 31); }

 protected:
  void AfterRead(TRecords& records) override;
};

extern TFSkill* FSkill;
