#pragma once
// The fight's data tables: skills (TFSkill, global FSkill, Data\Skill.Dat),
// ship skills (TFBoatSkill, global FBoatSkill, Data\Skill2.Dat) and the
// growth coefficients (TFormula, global FFormula, Data\Formula.Dat). Until
// they are read, each table is empty.
#include <string>

class TFSkill {
 public:
  void LoadFromFile(const std::string&) {}
};

class TFBoatSkill {
 public:
  void LoadFromFile(const std::string&) {}
};

class TFormula {
 public:
  void LoadFromFile(const std::string&) {}
};

extern TFSkill* FSkill;
extern TFBoatSkill* FBoatSkill;
extern TFormula* FFormula;
