#pragma once
// TElementGod: the frame the twelve element-god attacks (water god, rock giant, dragon,
// phoenix, three grades each) share: the group around the main target saved at the start, one
// step a frame until finished, the casting aura, the hit moments on the main target's cell,
// and every fighter put back at the end.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"

class TFightHum;

// The group patterns of the three grades: the target's whole side, the target's column and row
// neighbours (variant 1) or its block of six (variant 2), the target and its row neighbours.
constexpr uint8_t GradeOnePattern = 8;
constexpr uint8_t GradeThreePattern = 3;
constexpr uint8_t GradeTwoPattern(uint8_t variant) {
  return variant == 1 ? 5 : variant == 2 ? 6 : 0;
}
// The most targets each grade holds.
constexpr uint8_t GradeOneTargets = 10;
constexpr uint8_t GradeTwoTargets = 6;
constexpr uint8_t GradeThreeTargets = 3;

class TElementGod : public TPlainEffect {
 public:
  // pattern: the group pattern around the main target; capacity: the most the grade holds.
  TElementGod(int32_t caster, int32_t target, uint8_t pattern, uint8_t capacity);
  virtual ~TElementGod();

  TSavedFighters Saved{{Caster, 1}};
  uint8_t TargetCount = 0;
  std::array<uint8_t, GroupTargetsMax> Targets{};

  // One frame: the current step, nothing once finished; without its main target on the field
  // the effect ends before its first step.
  void Run();

 protected:
  virtual void RunStep() = 0;
  // The caster's casting aura on two slots (under and over the fighters), once or repeating.
  void StartAura(size_t underSlot, size_t overSlot, bool repeat);
  // The sound of the caster's queued result on the main target's cell.
  void HitMoment(uint8_t phase, uint8_t step);
  // The caster takes its cast point at once when the main target stands on the other side (or
  // always).
  void JumpToCastPoint(bool always);
  TFightHum* CasterFighter() const;
  TFightHum* TargetFighter(size_t i) const;
  // The side of the main target (1 rows 2-3, 2 rows 0-1), and of the caster.
  uint8_t TargetSide() const;
  uint8_t CasterSide() const;
  // Stops the caster's slots 1..9, stills the screen and puts the caster and every target back
  // with their outstanding results; the destructor does it for a grade that has not.
  void PutBack();

 private:
  bool PutBackDone = false;
};
