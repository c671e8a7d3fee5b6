#pragma once
// The ship skills (TFBoatSkill, global FBoatSkill, Data\Skill2.Dat).
#include <string>

// Not built yet: reading Data\Skill2.Dat and looking up ship skills; the table stays empty.
class TFBoatSkill {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFBoatSkill* FBoatSkill;
