#pragma once
// TVary: one of a place's five status holders, which keeps at most one lasting status
// animation of its fighter.
#include <cstdint>

#include "fight/skill.h"

class TVary : public TSkill {
 public:
  explicit TVary(uint8_t owner) : TSkill(owner) {}

  // Not built yet: the status objects; a status number is kept (11 clears it) and nothing
  // is shown.
  void Start(uint16_t status) { KeepStatus(status); }
  void Clear() { Number = 0; }
  bool IsFinished() const { return false; }
  void Run() {}
  void Frame() { UpdateLights(); }
};
