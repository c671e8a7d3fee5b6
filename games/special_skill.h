#pragma once
// TSpecialSkill: the special skill window (global SpecialSkill, made by the
// start-up loader).
#include <string>

#include "ui/form.h"

class TSpecialSkill : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevSkills(const std::string&) {}
};

extern TSpecialSkill* SpecialSkill;
