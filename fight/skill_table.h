#pragma once
// The skills (TFSkill, global FSkill, Data\Skill.Dat).
#include <string>

// Not built yet: reading Data\Skill.Dat and looking up skills; the table stays empty.
class TFSkill {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFSkill* FSkill;
