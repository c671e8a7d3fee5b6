#pragma once
// TCatchSucess (effect 4): a successful catch strikes the creature, drags it over and takes it
// off the field.
#include <cstdint>

#include "fight/base_skill.h"

class TCatchSucess {
 public:
  TCatchSucess(int32_t caster, int32_t target);
  ~TCatchSucess();
  TCatchSucess(const TCatchSucess&) = delete;
  TCatchSucess& operator=(const TCatchSucess&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  uint8_t ShowLight = 1;
  TSavedFighters Saved{{Caster, 1}};
  uint8_t Step = 1;
  uint8_t Shown = 0;
  // 1 once the creature has been taken off the field.
  uint8_t Removed = 0;
  uint8_t Done = 0;

  void Run();
  bool IsFinished() const { return Done != 0; }

 private:
  void TakeTargetOff();
};
