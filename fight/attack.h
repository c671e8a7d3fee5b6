#pragma once
// TAttack: a place's action runner, which turns an effect number into the effect object
// that plays it and steps and draws it each frame.
#include <cstdint>

#include "fight/skill.h"

class TAttack : public TSkill {
 public:
  explicit TAttack(uint8_t owner) : TSkill(owner) {}
  ~TAttack() override;

  // Not built yet: the effect objects; a started number is kept and ends at the next frame
  // with nothing played (the entry run-in and the exit are not played either).
  void StartSkill(uint16_t number, int32_t target, uint8_t kind);
  void FreeCurrent();
  bool IsFinished() const;
  void Run();
  void DrawOver();
  void DrawUnder();
  // Once per frame: a finished effect is freed, the lights advance, the effect steps.
  void Frame();
  // Whether effect number n is the one running.
  bool Running(uint16_t n) const { return Number == n; }
};
