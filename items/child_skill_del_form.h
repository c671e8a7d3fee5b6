#pragma once
// TTq_ChildSkillDelForm: deleting a skill of the second-generation warrior
// for a bag item (global Tq_ChildSkillDelForm, made by the start-up loader):
// the warrior's skills as rows, a double click deletes one (69/1); the
// items of a whole group ask first and delete the group (69/2) without the
// window.
#include <cstdint>
#include <string>

#include "items/skill_regress_form.h"

class TFollowNpc;

class TTq_ChildSkillDelForm : public TQe_SkillRegressForm {
 public:
  TTq_ChildSkillDelForm();

  uint8_t SkillSlot = 0;   // the chosen skill's entry 1..9 in the warrior's skills
  uint8_t SkillGroup = 0;  // a whole group: 1 general, 2 rebirth, 3 hero skills; 0 none

  void Fill() override;
  void RowDoubleClick(int32_t Index) override;
  // The group question was answered yes: request 69/2 with the group and the bag slot.
  void Confirm();
  // It was answered no: the window holds no item and no group.
  void Reset() {
    SkillGroup = 0;
    ItemSlot = 0;
  }
  // The player's current second-generation warrior, or none.
  static TFollowNpc* Warrior();

  // Server message 69/10, handed the whole body.
  void RevResult(const std::string& data);
};

extern TTq_ChildSkillDelForm* Tq_ChildSkillDelForm;
