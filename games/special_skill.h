#pragma once
// TSpecialSkill: the special skill window (global SpecialSkill, made by the
// start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TSpecialSkill : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevSkills(const std::string&) {}
};

extern TSpecialSkill* SpecialSkill;
