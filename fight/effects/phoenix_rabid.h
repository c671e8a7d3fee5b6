#pragma once
// TPhoenixRabid (effect 210): a phoenix dives ten times from the caster through fighters of the
// target's side, each dive throwing its victim back.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TPhoenixRabid : public TGroupSkill {
 public:
  TPhoenixRabid(int32_t caster, int32_t target);
  ~TPhoenixRabid() override;

  static constexpr size_t Dives = 10;
  struct TDive {
    int32_t Victim = -1;
    TPoint End{};
  };
  std::array<TDive, Dives> Plan{};
  // How many dives go at each selected fighter, in the order of Targets.
  std::array<uint8_t, GroupTargetsMax> DiveCounts{};
  std::array<std::unique_ptr<TLight>, Dives> Trails;
  std::array<std::unique_ptr<TLight>, Dives> Glows;
  int32_t DiveIndex = 0;

  void Run() override;
  void DrawOver() override;

  // Where a dive from the cast point through a victim ends: past a victim of the lower side, or
  // where the line from the cast point through a victim of the upper side leaves the screen.
  static TPoint DiveEnd(TPoint cast, TPoint victim, bool upperVictim);

 private:
  void PlanDives(TPoint cast);
  void Dive(const TFightHum& caster);
};
