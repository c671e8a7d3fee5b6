#pragma once
// TElephantsCrush (effect 42): nine elephants charge diagonally across the field through the
// enemy's front, trampling up to six fighters around the target at one moment.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TaHorse;

class TElephantsCrush : public TPlainEffect {
 public:
  TElephantsCrush(int32_t caster, int32_t target);
  ~TElephantsCrush();

  std::array<std::unique_ptr<TaHorse>, 9> Horses;
  uint8_t TargetCount = 0;
  // The targets, put back before the caster.
  TSavedFighters Saved;
  std::array<uint8_t, 6> Targets{};

  // One hit applied on each target's cell.
  void HitTargets();
  void StartHorses();
  void MoveHorses();
  void Run();
  void DrawOver();
  // Once the herd has run through and every elephant stands; the shake ends then.
  bool IsFinished() const;
};
