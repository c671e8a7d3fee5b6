#pragma once
// TElephantsCrush (effect 42): nine elephants charge diagonally across the field through the
// enemy's front, trampling up to six fighters around the target at one moment.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/fighter_state.h"
#include "platform/clock.h"

class TaHorse;

class TElephantsCrush {
 public:
  TElephantsCrush(int32_t caster, int32_t target);
  ~TElephantsCrush();
  TElephantsCrush(const TElephantsCrush&) = delete;
  TElephantsCrush& operator=(const TElephantsCrush&) = delete;

  int32_t Caster = 0;
  int32_t Target = 0;
  std::array<std::unique_ptr<TaHorse>, 9> Horses;
  uint8_t TargetCount = 0;
  TFighterState CasterState{};
  std::array<TFighterState, 6> TargetStates{};
  std::array<uint8_t, 6> Targets{};
  uint8_t Step = 1;
  TDateTime Stamp = 0;
  int32_t Wait = 0;

  // For each target: 1 saves it, 2 applies one hit on its cell, 3 puts it back.
  void ForEachTarget(uint8_t mode);
  void StartHorses();
  void MoveHorses();
  void Run();
  void DrawOver();
  // Once the herd has run through and every elephant stands; the shake ends then.
  bool IsFinished() const;
};
