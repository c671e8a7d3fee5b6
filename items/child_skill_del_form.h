#pragma once
// TTq_ChildSkillDelForm: deleting a skill of the second-generation warrior
// (global Tq_ChildSkillDelForm, made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls and drawing, and what its server message changes.
class TTq_ChildSkillDelForm : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevResult(const std::string&) {}
  // The bag slot of the item being used (0 while the window holds none) and the skill group
  // 1..3 it removes.
  uint8_t BagSlot = 0;
  uint8_t SkillGroup = 0;
  // The removal is confirmed: request 69/2 with the group and the bag slot.
  void Confirm();
  // The removal was declined: the window holds no item and no group.
  void Reset() {
    SkillGroup = 0;
    BagSlot = 0;
  }
};

extern TTq_ChildSkillDelForm* Tq_ChildSkillDelForm;
