#pragma once
// The ship skills (TFBoatSkill, global FBoatSkill, Data\Skill2.Dat).
#include <cstdint>
#include <string>

// Not built yet: reading Data\Skill2.Dat and looking up ship skills; the table stays empty.
class TFBoatSkill {
 public:
  void LoadFromFile(const std::string&) {}
  // The ship skill of a skill id at a level; none is known, so 0.
  uint16_t SkillOfLevel(uint16_t, uint8_t) const { return 0; }
};

extern TFBoatSkill* FBoatSkill;
