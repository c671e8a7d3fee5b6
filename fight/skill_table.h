#pragma once
// The skills (TFSkill, global FSkill, Data\Skill.Dat).
#include <cstdint>
#include <string>

// Not built yet: reading Data\Skill.Dat and looking up skills; the table stays empty, so no skill
// is found: record number 0, an empty name, category 0.
class TFSkill {
 public:
  void LoadFromFile(const std::string&) {}
  // The record number of the skill, 0 when the table lacks it.
  uint16_t IndexOf(uint16_t) const { return 0; }
  std::string GetName(uint16_t) const { return {}; }
  uint8_t GetCategory(uint16_t) const { return 0; }

  // Not built yet: the SP cost (65535 for a skill the table lacks) and the target kind (0) that the
  // fight commands test.
  uint16_t GetSpCost(uint16_t) const { return 65535; }
  uint8_t GetTargetKind(uint16_t) const { return 0; }
};

extern TFSkill* FSkill;
